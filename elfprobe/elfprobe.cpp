// elfprobe: tells by its exit status whether a file is an ELF shared object.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// 1 for an ELF shared object (type ET_DYN), 0 for anything else, 2 when the file cannot be opened.
int is_file_shared(char const *path)
{
    // Only a regular file can be a shared object, and only one is opened: opening a device
    // can allocate a terminal, opening a pipe can take a writer's data. Checked again on the
    // open file, in case another took its place meanwhile.
    struct stat status;
    if (::stat(path, &status) != 0)
        return 2;
    if (!S_ISREG(status.st_mode))
        return 0;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return 2;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return 0;
    }

    // One request for the header alone.
    unsigned char header[64];
    ssize_t count;
    do
        count = ::read(fd, header, sizeof header);
    while (count < 0 && errno == EINTR);
    ::close(fd);

    if (count < 18)
        return 0;
    static const unsigned char magic[4] = {0x7f, 'E', 'L', 'F'};
    if (std::memcmp(header, magic, sizeof magic) != 0)
        return 0;
    // Read little-endian whatever the header's data byte says.
    const unsigned type = header[16] | (header[17] << 8);
    return type == 3 ? 1 : 0;
}

int main(int argc, char *argv[])
{
    if (argc <= 1) {
        std::fputs("not enough arguments\n", stderr);
        std::fflush(stderr);
        return -1;
    }
    return is_file_shared(argv[1]);
}
