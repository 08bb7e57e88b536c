#!/usr/bin/python3
"""A FUSE file system that passes everything through to a folder, with the quirks some real
ones have: no birth times, and inode numbers of its own making, taken from each entry's path
and a generation, as a FAT or exFAT driver numbers what it looks up again. Writing another
number into GENERATION_FILE renumbers every entry, as those do once the kernel has dropped its
cache; a file made under a freed name gets the number the old one had.

    quirkfs.py BACKING MOUNTPOINT GENERATION_FILE [TYPE] [--times=KEPT] [--cached]
               [--slow-listing=SECONDS]

TYPE names the mount's type after "fuse." in the mount table (GVfs's is "gvfsd-fuse").
--times says how the times are passed on: "ns" to the nanosecond (the default), "float" as
fusepy's floating-point seconds (off by some hundred nanoseconds), "seconds" cut to the whole
second. --cached lets the kernel keep entries and their status for a second, as FUSE's
default is (bindfs, sshfs): it may show an entry a while after it has gone.
--slow-listing makes each listing of a folder take that long, as one on a cold disk does. It
runs in the foreground until the mount goes.
"""
import errno
import os
import sys
import time
import zlib

try:
    from fusepy import FUSE, FuseOSError, Operations  # Debian's name for it
except ImportError:
    from fuse import FUSE, FuseOSError, Operations


class QuirkFs(Operations):
    # Times handed over as nanoseconds; fusepy takes floating-point seconds otherwise.
    use_ns = True

    def __init__(self, backing, generation_file, times, listing_delay):
        self.backing = backing
        self.generation_file = generation_file
        self.times = times
        self.listing_delay = listing_delay

    def real(self, path):
        return os.path.join(self.backing, path.lstrip('/'))

    def generation(self):
        try:
            with open(self.generation_file, 'rb') as generation:
                return generation.read().strip()
        except OSError:
            return b'0'

    def getattr(self, path, fh=None):
        try:
            status = os.lstat(self.real(path))
        except OSError as error:
            raise FuseOSError(error.errno)
        attributes = {key: getattr(status, key) for key in (
            'st_mode', 'st_nlink', 'st_uid', 'st_gid', 'st_size')}
        for key in ('st_atime', 'st_mtime', 'st_ctime'):
            if self.times == 'float':
                # As fusepy makes a timespec of a float: the seconds, then the fraction's nanoseconds.
                value = getattr(status, key)
                attributes[key] = int(value) * 10**9 + int((value - int(value)) * 10**9)
            elif self.times == 'seconds':
                attributes[key] = getattr(status, key + '_ns') // 10**9 * 10**9
            else:
                attributes[key] = getattr(status, key + '_ns')
        # Never 1, the root's.
        attributes['st_ino'] = 2 + zlib.crc32(self.generation() + b':' + os.fsencode(path))
        return attributes

    def readdir(self, path, fh):
        time.sleep(self.listing_delay)
        return ['.', '..'] + os.listdir(self.real(path))

    def readlink(self, path):
        return os.readlink(self.real(path))

    def access(self, path, mode):
        if not os.access(self.real(path), mode):
            raise FuseOSError(errno.EACCES)

    def statfs(self, path):
        facts = os.statvfs(self.real(path))
        return {key: getattr(facts, key) for key in (
            'f_bavail', 'f_bfree', 'f_blocks', 'f_bsize', 'f_favail', 'f_ffree', 'f_files', 'f_flag', 'f_frsize',
            'f_namemax')}

    def chmod(self, path, mode):
        os.chmod(self.real(path), mode)

    def chown(self, path, uid, gid):
        os.lchown(self.real(path), uid, gid)

    def utimens(self, path, times=None):
        if times is None:
            os.utime(self.real(path), follow_symlinks=False)
        else:
            os.utime(self.real(path), ns=times, follow_symlinks=False)

    def mkdir(self, path, mode):
        os.mkdir(self.real(path), mode)

    def rmdir(self, path):
        os.rmdir(self.real(path))

    def unlink(self, path):
        os.unlink(self.real(path))

    def symlink(self, target, source):
        os.symlink(source, self.real(target))

    def link(self, target, source):
        os.link(self.real(source), self.real(target))

    def rename(self, old, new):
        os.rename(self.real(old), self.real(new))

    def mknod(self, path, mode, device):
        os.mknod(self.real(path), mode, device)

    def open(self, path, flags):
        return os.open(self.real(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self.real(path), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, mode)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        return os.pwrite(fh, data, offset)

    def truncate(self, path, length, fh=None):
        os.truncate(self.real(path), length)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        os.fsync(fh)

    def release(self, path, fh):
        os.close(fh)


if __name__ == '__main__':
    arguments = [argument for argument in sys.argv[1:] if not argument.startswith('--')]
    switches = [argument for argument in sys.argv[1:] if argument.startswith('--')]
    times = 'ns'
    listing_delay = 0.0
    options = {'attr_timeout': 0, 'entry_timeout': 0}
    for switch in switches:
        if switch.startswith('--times='):
            times = switch[len('--times='):]
        elif switch.startswith('--slow-listing='):
            listing_delay = float(switch[len('--slow-listing='):])
        elif switch == '--cached':
            options = {}
        else:
            sys.exit('quirkfs.py: unknown option ' + switch)
    if len(arguments) > 3:
        options.update({'fsname': arguments[3], 'subtype': arguments[3]})
    FUSE(QuirkFs(arguments[0], arguments[2], times, listing_delay), arguments[1], foreground=True, nothreads=True, use_ino=True,
         **options)
