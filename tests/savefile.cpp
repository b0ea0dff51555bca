// Saves a file through the program's own writer, for the tests that kill or
// restrict the saving process.
//   tornwick_savefile <path> <A>        saves the bytes of file A once
//   tornwick_savefile <path> <A> <B>    saves A, B, A, B ... until killed
// Exit status: 0 saved, 1 the save failed, 2 usage.
#include "core/errors.h"
#include "core/programfolder.h"

#include <QFile>

#include <cstdio>

namespace {
QByteArray contents(const char* path)
{
    QFile f(QString::fromLocal8Bit(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: tornwick_savefile <path> <A> [<B>]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray a = contents(argv[2]);
    try {
        if (argc == 3) {
            tw::writeFileBytes(path, a);
            return 0;
        }
        const QByteArray b = contents(argv[3]);
        for (unsigned n = 0;; ++n)
            tw::writeFileBytes(path, n % 2 ? b : a);
    } catch (const tw::RuntimeError& e) {
        std::fprintf(stderr, "tornwick_savefile: %s\n", qPrintable(e.description()));
        return 1;
    }
}
