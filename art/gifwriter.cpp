/*
 * Encodes a picture as a one-frame GIF held in memory. The pixels are split into three colour
 * planes, reduced to palette indices, and the palette is then refined from the original colours
 * before giflib writes the stream. giflib hands its output to a callback that appends to the
 * result array, so no file is touched. Failures return an empty array and, if the caller gave a
 * string, the reason.
 */
#include "art/gifwriter.h"

#include <gif_lib.h>

#include <vector>

namespace tw::art {

namespace {

// giflib counts a write as failed unless the full length is returned.
int appendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<QByteArray*>(gif->UserData);
    out->append(reinterpret_cast<const char*>(data), length);
    return length;
}

QString gifError(int code)
{
    const char* s = GifErrorString(code);
    return s ? QString::fromUtf8(s) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

QByteArray encodeGif(const QImage& source, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (source.isNull())
        return fail(QStringLiteral("empty picture"));
    // Three bytes a pixel in red, green, blue order, which the x * 3 offsets below rely on.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int w = image.width(), h = image.height();
    const size_t n = size_t(w) * size_t(h);
    std::vector<GifByteType> red(n), green(n), blue(n), indices(n);
    for (int y = 0; y < h; ++y) {
        // Rows are fetched one by one because QImage pads them to four bytes: a width of 3 takes
        // 12 bytes, not 9.
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            red[i] = line[x * 3];
            green[i] = line[x * 3 + 1];
            blue[i] = line[x * 3 + 2];
        }
    }
    int colours = 256;
    std::vector<GifColorType> palette(256);
    if (GifQuantizeBuffer(unsigned(w), unsigned(h), &colours, red.data(), green.data(), blue.data(), indices.data(),
                          palette.data()) != GIF_OK)
        return fail(QStringLiteral("colour reduction failed"));
    // The quantizer works on five bits a channel; give each palette entry
    // the mean of the true colours it stands for, so flat colours stay exact.
    std::vector<unsigned long> sum(256 * 3, 0), count(256, 0);
    for (size_t i = 0; i < n; ++i) {
        const GifByteType k = indices[i];
        sum[k * 3] += red[i];
        sum[k * 3 + 1] += green[i];
        sum[k * 3 + 2] += blue[i];
        ++count[k];
    }
    for (int k = 0; k < 256; ++k) {
        // Unused entries keep their colour; this also avoids dividing by zero.
        if (count[size_t(k)] == 0)
            continue;
        const unsigned long c = count[size_t(k)];
        // Adding c / 2 rounds to nearest: reds 3 and 4 give (7 + 1) / 2 = 4.
        palette[size_t(k)].Red = GifByteType((sum[size_t(k) * 3] + c / 2) / c);
        palette[size_t(k)].Green = GifByteType((sum[size_t(k) * 3 + 1] + c / 2) / c);
        palette[size_t(k)].Blue = GifByteType((sum[size_t(k) * 3 + 2] + c / 2) / c);
    }
    ColorMapObject* map = GifMakeMapObject(256, palette.data());
    if (!map)
        return fail(QStringLiteral("out of memory"));

    QByteArray out;
    int code = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &code);
    if (!gif) {
        GifFreeMapObject(map);
        return fail(gifError(code));
    }
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK && EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, indices.data() + size_t(y) * size_t(w), w) == GIF_OK;
    // Read before closing, which frees gif.
    const int lastError = gif->Error;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &code) != GIF_OK && ok)
        return fail(gifError(code));
    if (!ok)
        return fail(gifError(lastError));
    // Complete only now, since closing writes the GIF trailer.
    return out;
}

} // namespace tw::art
