// Test entry point: a QApplication on the offscreen platform with the
// program's style; listing the tests needs no application.
#include <gtest/gtest.h>

#include "app/services.h"
#include "runtime/application.h"
#include "sanitizeroptions.h"

#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    tw::preferOffscreenPlatform();
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype");
    QApplication app(argc, argv);
    tw::setUpApplication(app);
    registerWindowServices();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
