// Test entry point: a QApplication on the offscreen platform with the
// program's style; listing the tests needs no application.
#include <gtest/gtest.h>

#include "runtime/application.h"

#include <cstring>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    tw::preferOffscreenPlatform();
    QApplication app(argc, argv);
    tw::setUpApplication(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
