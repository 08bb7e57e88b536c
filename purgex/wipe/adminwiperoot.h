
namespace purgex {

// purgex's mode without windows, run as root through pkexec: the fill of the free space of one
// file system, told in lines on standard output (WipeJob::progressLine, outcomeLine).
#ifndef ADMINWIPEROOT_H
#define ADMINWIPEROOT_H

// `purgex --fill-free-space FOLDER DEVICE INODE MOUNT`: fills the file system of FOLDER only
// while FOLDER is the folder of that inode on that device, seen through that mount, one that
// may be filled, and one that the user who ran pkexec (PKEXEC_UID) reaches and may write in;
// stops, and gives the space back, when its standard input ends (the user's purgex cancelled,
// lost its display or was killed) or when asked to end, and never for its terminal (stopped,
// quit). A line that its standard output can't take at once is dropped. Builds its own
// application object. Returns the exit status: 0 when the fill ended as it should.
int runAdminWipeAsRoot(int argc, char *argv[]);

} // namespace purgex

#endif // ADMINWIPEROOT_H
