// Windows-1252: bytes that decode encode back to themselves, and text that
// encodes decodes back to itself.
#include "fuzzbytes.h"

#include "core/textcodec.h"

#include <QString>

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    bool decoded = false;
    const QString text = decode1252(bytes, &decoded);
    if (decoded) {
        bool encoded = false;
        fuzz::require(encode1252(text, &encoded) == bytes && encoded, "decoded bytes encode back");
    }

    // The same bytes as UTF-16 text.
    const QString utf16(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    bool encoded = false;
    const QByteArray back = encode1252(utf16, &encoded);
    fuzz::require(encoded == fitsWin1252(utf16), "fitsWin1252 agrees with the encoder");
    if (encoded) {
        bool ok = false;
        fuzz::require(decode1252(back, &ok) == utf16 && ok, "encoded text decodes back");
    }
    return 0;
}
