// The tips splitter: one tip a line, no line break inside a tip, nothing of
// the text lost but the line breaks.
#include "fuzzbytes.h"

#include "core/textcodec.h"
#include "core/tips.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList tips = splitTips(bytes);
    qsizetype kept = 0;
    for (const QString& tip : tips) {
        fuzz::require(!tip.contains(u'\r') && !tip.contains(u'\n'), "no line break inside a tip");
        kept += tip.size();
    }
    const QString text = decode1252(bytes);
    const qsizetype breaks = text.count(u'\r') + text.count(u'\n');
    fuzz::require(kept == text.size() - breaks, "only the line breaks are dropped");
    fuzz::require(tips.size() <= breaks + 1, "at most one tip a line");
    return 0;
}
