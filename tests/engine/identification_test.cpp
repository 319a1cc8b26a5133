// Chip classes, firmware numbers and layout generations from version texts.
#include <gtest/gtest.h>

#include "backend/engine/identification.h"
#include "common/pipe_records.h"

using namespace engine;

namespace {

TEST(ChipClass, FromVersionText)
{
    struct Case {
        const char* text;
        bool local;
        uint8_t chipClass;
    } cases[] = {
        {"INT6400-MAC-4-1-4102-00-3679-20090724-FINAL-B", false, CHIP_CLASS_6400_OLD},
        {"INT6400-MAC-4-3-4304-00-4012-20100113-FINAL-B", false, CHIP_CLASS_6400_42},
        {"INT6400-MAC-4-5-4510-00-4242-20110120-FINAL-B", false, CHIP_CLASS_6400_45},
        {"INT7400-MAC-5-2-5204-00-4620-20120305-FINAL-B", false, CHIP_CLASS_7400},
        {"QCA7420-MAC-1-1-1100", false, CHIP_CLASS_7420},
        {"MAC-QCA7420-1.1.0.844-04-20130508-CS", false, CHIP_CLASS_7420},
        {"MAC-QCA7400-1.1.0.844", true, CHIP_CLASS_7400},    // any other MAC-QCA text, local device
        {"MAC-QCA7400-1.1.0.844", false, CHIP_CLASS_6400_OLD},
        {"AR7400-v5.2.0-01-X-FINAL", false, CHIP_CLASS_7400},
        {"AR6400-MAC-4-3-4304", false, CHIP_CLASS_6400_42},   // "AR" texts: digits at 11 and 13
        {"INT6400", false, CHIP_CLASS_6400_OLD},              // too short for a firmware number
        {"", false, CHIP_CLASS_6400_OLD},
        {"XYZ9999", true, CHIP_CLASS_6400_OLD},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChipClassOf(c.text, c.local), c.chipClass) << c.text;
}

TEST(ChipClass, FirmwareNumber)
{
    EXPECT_EQ(FirmwareNumber("INT6400-MAC-4-1-4102"), 41);
    EXPECT_EQ(FirmwareNumber("INT6400-MAC-4-5-4510"), 45);
    EXPECT_EQ(FirmwareNumber("AR6400-MAC-4-3-4304"), 43);
    EXPECT_EQ(FirmwareNumber("MAC-QCA7420-1.1.0"), -1);   // positions 11 and 13 are not digits
    EXPECT_EQ(FirmwareNumber("INT6400-MAC"), -1);
}

TEST(ChipClass, LayoutGeneration)
{
    struct Case {
        const char* text;
        uint8_t chipClass;
        int generation;
    } cases[] = {
        {"QCA7420-anything", CHIP_CLASS_7420, 5},
        {"INT6000-MAC-3-3-3303-01", 0, 0},
        {"INT6400-MAC-4-1-4102-01", 0, 1},
        {"INT6400-MAC-4-5-4510-01", 3, 3},
        {"INT7400-MAC-5-0-5001-00", 1, 2},
        {"INT7400-MAC-5-0-5002-02", 1, 4},
        {"INT7400-MAC-5-2-5204-00", 1, 4},
        {"garbage", 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParameterLayoutGeneration(c.text, c.chipClass), c.generation) << c.text;
}

}  // namespace
