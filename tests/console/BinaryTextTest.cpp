/*
 * Checks the layout BinaryText gives a number: eight groups of four bits with nine spaces around
 * them, 32 + 9 = 41.
 */
#include "console/BinaryText.h"

#include <gtest/gtest.h>

namespace {

TEST(BinaryText, IsAlwaysFortyOneCharactersMostSignificantFirst)
{
    EXPECT_EQ(Conversion::BinaryText(0xFFFFFFFFu), " 1111 1111 1111 1111 1111 1111 1111 1111 ");
    EXPECT_EQ(Conversion::BinaryText(0x80000001u), " 1000 0000 0000 0000 0000 0000 0000 0001 ");
    EXPECT_EQ(Conversion::BinaryText(0x12345678u).size(), 41);
}

} // namespace
