// elfprobe: tells by its exit status whether a file is an ELF shared object.
#include <cstdio>
#include <cstring>

// 1 for an ELF shared object (type ET_DYN), 0 for anything else, 2 when the file cannot be opened.
int is_file_shared(char const *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return 2;

    // Unbuffered: the one read asks the system for the header alone, not a whole block.
    std::setvbuf(file, nullptr, _IONBF, 0);
    unsigned char header[64];
    const std::size_t count = std::fread(header, 1, sizeof header, file);
    std::fclose(file);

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
