// options.txt: any bytes read without a fault, and what the program writes
// for the options it read reads back as the same options.
#include "fuzzbytes.h"

#include "core/optionsfile.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size).left(kOptionsReadLimit);
    const OptionsRead read = interpretOptions(readOptionFields(bytes));
    const bool cursors = read.cursors != CursorsSetting::Off;  // irregular counts as on
    const OptionsRead again = interpretOptions(readOptionFields(optionsFileBytes(read.showLogin, cursors)));
    fuzz::require(again.showLogin == read.showLogin, "ShowLogin reads back");
    fuzz::require(again.cursors == (cursors ? CursorsSetting::On : CursorsSetting::Off), "MultipleCursors reads back");
    return 0;
}
