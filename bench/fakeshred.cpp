// A shred for the memory benchmark that only unlinks its last argument.
#include <unistd.h>

int main(int argc, char *argv[])
{
    return argc > 1 && unlink(argv[argc - 1]) == 0 ? 0 : 1;
}
