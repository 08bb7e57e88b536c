#!/usr/bin/python3
# Runs a command as a terminal's shell runs a job in front: on a pseudo-terminal of its own, in
# a process group of its own that has the terminal, so that the keys the terminal turns into
# signals (Ctrl+Z, Ctrl+\, Ctrl+C) reach it as they reach a job a person started. What is
# written to the named pipe KEYS is typed on the terminal; what the terminal shows is added to
# the file OUTPUT. Ends with the command, with its exit status (128 and the signal, where one
# ended it).
#   ptyshell.py KEYS OUTPUT COMMAND [ARGUMENT...]
import os
import pty
import select
import signal
import sys


def shell(command):
    """The terminal's shell: starts the job in a group of its own, in front, and waits for it."""
    job = os.fork()
    if job == 0:
        os.setpgid(0, 0)
        os.execvp(command[0], command)
    os.setpgid(job, job)
    # A shell that hands the terminal over is not stopped for it.
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    os.tcsetpgrp(0, job)
    while True:
        _, status = os.waitpid(job, 0)
        if os.WIFEXITED(status):
            os._exit(os.WEXITSTATUS(status))
        if os.WIFSIGNALED(status):
            os._exit(128 + os.WTERMSIG(status))


def main():
    keys_path, output_path, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    pid, terminal = pty.fork()
    if pid == 0:
        shell(command)
    # Held open for reading and writing: a writer that comes and goes ends nothing.
    keys = os.open(keys_path, os.O_RDWR)
    with open(output_path, 'ab', buffering=0) as output:
        while True:
            ready, _, _ = select.select([terminal, keys], [], [])
            if terminal in ready:
                try:
                    shown = os.read(terminal, 4096)
                except OSError:
                    shown = b''
                if not shown:
                    break
                output.write(shown)
            if keys in ready:
                os.write(terminal, os.read(keys, 64))
    _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status))


main()
