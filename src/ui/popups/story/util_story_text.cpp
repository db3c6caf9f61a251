/*
 * Keeps the text boxes of the picture stories in one constant table and writes those of a single
 * page into the page view. refresh scans the table from top to bottom, picks the rows whose story
 * and page match, and hands each to img_ in table order. A row goes one of three ways: its text is
 * used as written, its one key is passed on, or its two or three keys are looked up and joined
 * into one string. The only state is the img_ pointer; once dispose has cleared it, refresh adds
 * nothing.
 */
#include "ui/popups/story/util_story_text.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "ui/popups/story/story_img.h"

namespace vesk::ui::popups::story {

namespace {

// story, page, texts, literal, x, y, width, height, size, colour, alignments, rotation,
// outline. Boxes whose place the page pictures leave free are laid out on a grid of
// 480 x 60 cells, clear of the fixed ones.
// clang-format off
constexpr util_story_text::placement PLACEMENTS[] = {
    {1, 1, {"TOON_INTRO_1"}, false, 148, 197, 551, 41, 25, 0xFFFFFF, "left", "top", 0, -1},
    {1, 1, {"TOON_INTRO_2"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {1, 2, {"TOON_INTRO_3"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {1, 2, {"TOON_INTRO_4"}, false, 536, 502, 109, 53, 16, 0x000000, "center", "top", 0, -1},
    {1, 3, {"TOON_INTRO_5"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {1, 3, {"TOON_INTRO_6"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {1, 4, {"TOON_INTRO_7"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {1, 6, {"....."}, true, 78, 79, 168, 93, 60, 0xFFFFFF, "left", "top", 0, -1},
    {2, 1, {"TOON_STAGE_100_1"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 1, {"TOON_STAGE_100_2"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 2, {"TOON_STAGE_100_3"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 2, {"TOON_STAGE_100_4"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 2, {"TOON_STAGE_100_5"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 2, {"TOON_STAGE_100_6"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 3, {"TOON_STAGE_100_7"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 3, {"TOON_STAGE_100_8"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 3, {"TOON_STAGE_100_9"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {2, 3, {"TOON_STAGE_100_10"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {3, 1, {"TOON_STAGE_200_1"}, false, 718, 94, 289, 41, 25, 0x999999, "left", "top", 0, -1},
    {4, 1, {"TOON_STAGE_300_1"}, false, 12, 86, 625, 41, 25, 0x7F7D4A, "left", "top", 0, 0},
    {4, 1, {"TOON_STAGE_300_2"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 1, {"TOON_STAGE_300_3"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_4", "TOON_STAGE_300_5", "TOON_STAGE_300_6"}, false, 23, 44, 908, 97, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_7"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_7_2"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_7_4"}, false, 520, 570, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_7_3"}, false, 387, 500, 277, 34, 20, 0xFFFFFF, "center", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_8"}, false, 24, 680, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_7_3"}, false, 10, 622, 177, 40, 24, 0xFFFFFF, "right", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_9"}, false, 520, 680, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 2, {"TOON_STAGE_300_10"}, false, 520, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 3, {"TOON_STAGE_300_11"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 3, {"TOON_STAGE_300_12"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 3, {"TOON_STAGE_300_13"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 3, {"TOON_STAGE_300_14"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 3, {"TOON_STAGE_300_15"}, false, 24, 460, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_7"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_7_2"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_7_3"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_16", "TOON_STAGE_300_17"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_21"}, false, 520, 460, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_7_2"}, false, 24, 570, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_18", "TOON_STAGE_300_19"}, false, 4, 450, 491, 97, 20, 0xFFFFFF, "left", "bottom", 0, -1},
    {4, 4, {"TOON_STAGE_300_20"}, false, 520, 570, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_22"}, false, 24, 680, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_23"}, false, 520, 20, 480, 60, 20, 0xFFFFFF, "left", "bottom", 0, -1},
    {4, 4, {"TOON_STAGE_300_24"}, false, 520, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 4, {"TOON_STAGE_300_25"}, false, 527, 661, 482, 97, 20, 0xFFFFFF, "right", "bottom", 0, -1},
    {4, 5, {"TOON_STAGE_300_26", "TOON_STAGE_300_27"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 5, {"TOON_STAGE_300_28"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 5, {"TOON_STAGE_300_29"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 5, {"TOON_STAGE_300_30"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 6, {"TOON_STAGE_300_31"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {4, 6, {"TOON_STAGE_300_32"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {5, 1, {"TOON_STAGE_400_1"}, false, 21, 98, 551, 41, 25, 0x7F7D4A, "left", "top", 0, 0},
    {5, 1, {"TOON_STAGE_400_2"}, false, 21, 724, 691, 34, 20, 0xA5A7A6, "left", "top", 0, -1},
    {5, 6, {"TOON_STAGE_400_4"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {6, 1, {"TOON_STAGE_500_1"}, false, 21, 103, 551, 41, 25, 0x7F7D4A, "left", "top", 0, 0},
    {6, 1, {"TOON_STAGE_500_2"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {6, 1, {"TOON_STAGE_500_3"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {6, 6, {"TOON_STAGE_500_4"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {6, 6, {"TOON_STAGE_500_5"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {7, 1, {"TOON_STAGE_600_1"}, false, 8, 83, 551, 41, 25, 0x7F7D4A, "left", "top", 0, 0},
    {7, 3, {"TOON_STAGE_600_4"}, false, 535, 185, 476, 65, 20, 0xFFFFFF, "right", "bottom", 0, -1},
    {7, 3, {"TOON_STAGE_600_5"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {7, 3, {"TOON_STAGE_600_6", "TOON_STAGE_600_7"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {7, 4, {"TOON_STAGE_600_8"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "bottom", 0, -1},
    {7, 4, {"TOON_STAGE_600_9"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {7, 6, {"TOON_STAGE_600_10"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {7, 7, {"TOON_STAGE_600_11"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {7, 7, {"TOON_STAGE_600_12"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {8, 1, {"TOON_STAGE_700_1"}, false, 9, 726, 551, 41, 25, 0x7F7D4A, "left", "top", 0, 0},
    {8, 7, {"TOON_STAGE_700_2"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {8, 7, {"TOON_STAGE_700_3"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {8, 7, {"TOON_STAGE_700_4"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {9, 1, {"TOON_STAGE_800_1"}, false, 15, 92, 325, 41, 25, 0x7F7D4A, "left", "top", 0, 0},
    {9, 1, {"TOON_STAGE_800_2"}, false, 520, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {9, 1, {"TOON_STAGE_800_3"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {9, 5, {"TOON_STAGE_800_4"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {9, 5, {"TOON_STAGE_800_5"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {10, 1, {"TOON_STAGE_900_1"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {10, 1, {"TOON_STAGE_900_2"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {10, 1, {"TOON_STAGE_900_3"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {10, 1, {"TOON_STAGE_900_4"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {11, 2, {"TOON_STAGE_1000_1"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {11, 2, {"TOON_STAGE_1000_2"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {11, 4, {"TOON_STAGE_1000_3"}, false, 104, 623, 594, 41, 25, 0xFF0000, "left", "top", 0, -1},
    {11, 5, {"TOON_STAGE_1000_4"}, false, 122, 226, 794, 41, 25, 0xFF0000, "center", "top", 0, -1},
    {11, 6, {"TOON_STAGE_1000_5"}, false, 122, 583, 794, 41, 25, 0xFF0000, "left", "top", 0, -1},
    {13, 1, {"TOON_STAGE_1200_1"}, false, 12, 86, 625, 41, 25, 0x7F7D4A, "left", "top", 0, 0},
    {13, 1, {"TOON_STAGE_1200_2"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 1, {"TOON_STAGE_1200_3"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 2, {"TOON_STAGE_1200_4"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 2, {"TOON_STAGE_1200_5"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 2, {"TOON_STAGE_1200_6"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 2, {"TOON_STAGE_1200_7"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 2, {"TOON_STAGE_1200_8"}, false, 24, 460, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_9"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_10"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_11"}, false, 778, 5, 215, 29, 17, 0xFFFFFF, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_12", "TOON_STAGE_1200_13"}, false, 520, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_11"}, false, 320, 359, 132, 29, 17, 0xCCCCCC, "right", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_14"}, false, 24, 460, 480, 60, 20, 0xCCCCCC, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_15"}, false, 24, 570, 480, 60, 20, 0xCCCCCC, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_11"}, false, 872, 359, 130, 29, 17, 0xCCCCCC, "right", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_16", "TOON_STAGE_1200_17"}, false, 520, 460, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_18"}, false, 520, 570, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 3, {"TOON_STAGE_1200_19"}, false, 24, 680, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 4, {"TOON_STAGE_1200_20", "TOON_STAGE_1200_21"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 4, {"TOON_STAGE_1200_22", "TOON_STAGE_1200_23"}, false, 595, 129, 419, 160, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 4, {"TOON_STAGE_1200_24"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 4, {"TOON_STAGE_1200_25"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 5, {"TOON_STAGE_1200_26"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {13, 5, {"TOON_STAGE_1200_27"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {14, 2, {"TOON_STAGE_1300_1"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {15, 1, {"TOON_STAGE_1400_1"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {15, 4, {"TOON_STAGE_1400_2"}, false, 174, 337, 630, 48, 30, 0xCCCCCC, "left", "top", 0, -1},
    {17, 1, {"TOON_STAGE_1600_1"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {17, 1, {"TOON_STAGE_1600_2", "TOON_STAGE_1600_3"}, false, 398, 538, 572, 80, 25, 0xFFFFFF, "right", "top", 0, -1},
    {17, 2, {"TOON_STAGE_1600_4"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {17, 2, {"TOON_STAGE_1600_5"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {17, 2, {"TOON_STAGE_1600_6", "TOON_STAGE_1600_7"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {17, 3, {"TOON_STAGE_1600_8", "TOON_STAGE_1600_9"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {17, 3, {"TOON_STAGE_1600_10"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {17, 3, {"TOON_STAGE_1600_11"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {17, 4, {"TOON_STAGE_1600_12"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 1, {"TOON_STAGE_1700_1"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 1, {"TOON_STAGE_1700_2"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 2, {"TOON_STAGE_1700_3"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 2, {"TOON_STAGE_1700_4"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 3, {"TOON_STAGE_1700_5"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 3, {"TOON_STAGE_1700_6"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 3, {"TOON_STAGE_1700_8"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 3, {"TOON_STAGE_1700_7"}, false, 24, 350, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 4, {"TOON_STAGE_1700_9"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 4, {"TOON_STAGE_1700_10"}, false, 24, 130, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {18, 4, {"TOON_STAGE_1700_11"}, false, 24, 240, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {19, 1, {"TOON_STAGE_1800_1"}, false, 3, 366, 551, 31, 18, 0x999999, "left", "top", 0, -1},
    {19, 1, {"TOON_STAGE_1800_2"}, false, 24, 460, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {19, 2, {"TOON_STAGE_1800_3"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {19, 2, {"......"}, true, 341, 522, 247, 34, 20, 0xFFFFFF, "left", "top", 0, -1},
    {19, 2, {"TOON_STAGE_1800_4"}, false, 24, 570, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {19, 3, {"TOON_STAGE_1800_5"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {20, 1, {"TOON_STAGE_1900_1"}, false, 172, 336, 551, 48, 30, 0xCCCCCC, "left", "top", 0, -1},
    {21, 6, {"TOON_STAGE_2000_2"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
    {21, 7, {"TOON_STAGE_2000_3"}, false, 24, 20, 480, 60, 20, 0xFFFFFF, "left", "top", 0, -1},
};
// clang-format on

}  // namespace

// Hands out a view of the constant array itself, with nothing copied; the array has static
// storage, so the span stays valid for the whole run and needs no util_story_text object. Rows on
// the grid start at x 24 or 520 and at y 20 + 110 * n, with n from 0 to 6. The lowest cell runs
// from 680 to 740 and the right column ends at 520 + 480 = 1000, both inside the page. A new row
// that keeps to these steps leaves a gap of 50 below each 60-high cell.
std::span<const util_story_text::placement> util_story_text::table() { return PLACEMENTS; }

// The two indexes count differently: the story index is compared as it stands with the table,
// where stories begin at 1, while the page index begins at 0. refresh(4, 1) therefore means story
// 4, page 2, and adds nine boxes. refresh(1, 4) asks for page 5 of story 1, which has no row, and
// gives false, as does any page of stories 12 and 16. Nothing here removes boxes, so a second call
// for the same page adds them again unless the view was emptied in between.
bool util_story_text::refresh(int in_story_index, int in_page_index) {
  // Turned away before anything else is touched: img_ is null after dispose, or when the object
  // was built with a null view, and each branch below calls through it without a further check. To
  // the caller this false looks the same as a page without text.
  if (!img_) return false;
  // Fetched once for the whole scan, though only the branch for joined keys uses it; the other two
  // pass p.texts[0] straight to the view. Not to be confused with the texts array inside a
  // placement.
  auto& texts = logic::lang::lang_manager::getInstance();
  bool added = false;
  // Runs through the whole table with no early stop, so the rows of a page would be found even if
  // they did not stand next to each other. Their order among themselves still matters, because it
  // is the order in which the boxes reach the view.
  for (const placement& p : PLACEMENTS) {
    // The + 1 turns the zero-based page index into the table's count: index 0 selects the rows
    // marked 1, index 3 those marked 4. An index of -1 or one past the last page matches no row,
    // so neither needs a check of its own.
    if (p.story_index != in_story_index || p.page != in_page_index + 1) continue;
    // Set by the match itself, before the box is made, so the result says that the table has text
    // for this page, not that the view drew it.
    added = true;
    // This test has to come first. A literal row also has a null texts[1], so the next test would
    // take it for a single key, and the five dots of story 1, page 6 would be handed over as the
    // name of a text-table entry. is_literal alone tells the two kinds of row apart.
    if (p.is_literal) {
      // Only texts[0] is read for a literal row; a second or third entry in it would be ignored.
      // No lookup is done here, so the text does not depend on the language, which suits the two
      // literal rows, as they consist of dots.
      img_->add_text_using_str(p.texts[0], p.x, p.y, p.width, p.height, p.size, p.color, p.halign, p.valign, p.rotation,
                               p.outline);
    } else if (!p.texts[1]) {
      // The key itself goes to the view, not the words behind it. Entries left out of a row's
      // inner braces are null, because aggregate initialisation zeroes the rest of the array, and
      // that is what makes a null texts[1] mean one key. Keys must therefore be filled from the
      // left: a row with a first and a third key but no second would end up here and lose the
      // third. Outline is passed on unchanged, and 0 is not the same as -1, the value for no
      // outline.
      img_->add_text(p.texts[0], p.x, p.y, p.width, p.height, p.size, p.color, p.halign, p.valign, p.rotation,
                     p.outline);
    } else {
      // Joined keys: one box, one line each, filled in key order.
      const std::string& a = texts.get_text_using_str(p.texts[0]);
      // texts[1] is known to be set by now, since the branch above took the rows without it. The
      // const references also hold if the lookup returns by value, because the temporary then
      // lives as long as the reference bound to it.
      const std::string& b = texts.get_text_using_str(p.texts[1]);
      // The third key picks the pattern. The first row of story 4, page 2 has three keys and takes
      // the three-line pattern in its 97-high box; the row with TOON_STAGE_300_16 and
      // TOON_STAGE_300_17 has two and takes the other. The test must come before the third lookup,
      // because texts[2] is null in a two-key row. A fourth key would need a larger array in
      // placement as well as a new pattern here.
      const std::string joined =
          p.texts[2] ? logic::lang::lang_manager::fill("{0}\n{1}\n{2}", {a, b, texts.get_text_using_str(p.texts[2])})
                     : logic::lang::lang_manager::fill("{0}\n{1}", {a, b});
      // The joined string is finished text and no longer a key, so it takes the same call as a
      // literal row; add_text is the call that gets keys. Place, size, colour and alignment come
      // from the one row and hold for all its lines, so texts that need different looks must be
      // separate rows.
      img_->add_text_using_str(joined, p.x, p.y, p.width, p.height, p.size, p.color, p.halign, p.valign, p.rotation,
                               p.outline);
    }
  }
  // True once at least one row matched. For story 1, page index 5 gives true through its single
  // row of dots, while index 4 gives false, which lets a caller tell pages with words from pages
  // that have none in the table.
  return added;
}

}  // namespace vesk::ui::popups::story
