// Runs the removal worker on one path (bytes, as given) and prints its state and message, one per line:
// lets a test run the worker as another user.
#include "shredthread.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    ShredThread worker({QByteArray(argv[1])});
    worker.start();
    worker.wait();
    std::printf("%d\n%s\n", worker.state(), qPrintable(worker.errorString()));
    return 0;
}
