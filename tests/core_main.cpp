// Entry point of the tests of src/core alone: no application object, no
// widgets.
#include <gtest/gtest.h>

#include "sanitizeroptions.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
