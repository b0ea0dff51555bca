// Shared entry point of the benchmarks: a QApplication on the offscreen platform.
#include "app/services.h"
#include "runtime/application.h"
#include "runtime/form.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    tw::preferOffscreenPlatform();
    QApplication app(argc, argv);
    tw::setUpApplication(app);
    registerWindowServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tw::forms().destroyAll();
    return 0;
}
