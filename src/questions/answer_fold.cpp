/*
 * Reduces a typed answer to a plain upper-case form, so that spellings differing in case, accents,
 * spacing, dashes or apostrophes can compare equal. FoldTypedAnswerInto decodes the UTF-8, folds
 * it one character at a time through the table, then drops a leading article and hands the result
 * to the number folding. LanguageAskedFor reads from the question which language's articles to
 * drop, besides the English ones. JoinWordsInto is a further step on text already folded, for
 * comparing answers whose words were run together or split.
 */
#include "questions/answer_fold.h"

#include <algorithm>

#include "platform/ui/utf8.h"
#include "questions/invariant_upper.h"
#include "questions/number_words.h"

namespace quizdown {

namespace {

// A letter with diacritics and its base letters (one or two; second 0 when one). Canonical
// decompositions of Latin-1, Latin Extended-A and -B, Latin Extended Additional and Greek, with the
// letters that have no decomposition but an obvious base added: Ø, Ł, Đ, Ħ, Ŧ, ı, the ligatures
// Æ, Œ, Ĳ, and ß, ẞ, Þ. Both cases are listed, since not every lower-case letter here has an
// upper-case partner in the invariant rules. Sorted by the first column.
struct FoldEntry {
  // Matched after upper-casing, so a lower-case key is reached when ToUpperInvariant leaves that
  // letter as it is.
  char32_t from;
  char16_t first;
  char16_t second;
};
// The lookup is a binary search, so a new entry must go in at its place by code point; one out of
// order could be missed, or hide others. The bases must be upper case, since the character is
// upper-cased before the lookup and the base is written as it stands here. A base has 16 bits,
// which is enough for the Latin and Greek letters listed.
constexpr FoldEntry kFolds[] = {
    {0xC0, u'A', 0},      {0xC1, u'A', 0},     {0xC2, u'A', 0},      {0xC3, u'A', 0},     {0xC4, u'A', 0},
    {0xC5, u'A', 0},      {0xC6, u'A', u'E'},  {0xC7, u'C', 0},      {0xC8, u'E', 0},     {0xC9, u'E', 0},
    {0xCA, u'E', 0},      {0xCB, u'E', 0},     {0xCC, u'I', 0},      {0xCD, u'I', 0},     {0xCE, u'I', 0},
    {0xCF, u'I', 0},      {0xD0, u'D', 0},     {0xD1, u'N', 0},      {0xD2, u'O', 0},     {0xD3, u'O', 0},
    {0xD4, u'O', 0},      {0xD5, u'O', 0},     {0xD6, u'O', 0},      {0xD8, u'O', 0},     {0xD9, u'U', 0},
    {0xDA, u'U', 0},      {0xDB, u'U', 0},     {0xDC, u'U', 0},      {0xDD, u'Y', 0},     {0xDE, u'T', u'H'},
    {0xDF, u'S', u'S'},   {0xE0, u'A', 0},     {0xE1, u'A', 0},      {0xE2, u'A', 0},     {0xE3, u'A', 0},
    {0xE4, u'A', 0},      {0xE5, u'A', 0},     {0xE6, u'A', u'E'},   {0xE7, u'C', 0},     {0xE8, u'E', 0},
    {0xE9, u'E', 0},      {0xEA, u'E', 0},     {0xEB, u'E', 0},      {0xEC, u'I', 0},     {0xED, u'I', 0},
    {0xEE, u'I', 0},      {0xEF, u'I', 0},     {0xF0, u'D', 0},      {0xF1, u'N', 0},     {0xF2, u'O', 0},
    {0xF3, u'O', 0},      {0xF4, u'O', 0},     {0xF5, u'O', 0},      {0xF6, u'O', 0},     {0xF8, u'O', 0},
    {0xF9, u'U', 0},      {0xFA, u'U', 0},     {0xFB, u'U', 0},      {0xFC, u'U', 0},     {0xFD, u'Y', 0},
    {0xFE, u'T', u'H'},   {0xFF, u'Y', 0},     {0x100, u'A', 0},     {0x101, u'A', 0},    {0x102, u'A', 0},
    {0x103, u'A', 0},     {0x104, u'A', 0},    {0x105, u'A', 0},     {0x106, u'C', 0},    {0x107, u'C', 0},
    {0x108, u'C', 0},     {0x109, u'C', 0},    {0x10A, u'C', 0},     {0x10B, u'C', 0},    {0x10C, u'C', 0},
    {0x10D, u'C', 0},     {0x10E, u'D', 0},    {0x10F, u'D', 0},     {0x110, u'D', 0},    {0x111, u'D', 0},
    {0x112, u'E', 0},     {0x113, u'E', 0},    {0x114, u'E', 0},     {0x115, u'E', 0},    {0x116, u'E', 0},
    {0x117, u'E', 0},     {0x118, u'E', 0},    {0x119, u'E', 0},     {0x11A, u'E', 0},    {0x11B, u'E', 0},
    {0x11C, u'G', 0},     {0x11D, u'G', 0},    {0x11E, u'G', 0},     {0x11F, u'G', 0},    {0x120, u'G', 0},
    {0x121, u'G', 0},     {0x122, u'G', 0},    {0x123, u'G', 0},     {0x124, u'H', 0},    {0x125, u'H', 0},
    {0x126, u'H', 0},     {0x127, u'H', 0},    {0x128, u'I', 0},     {0x129, u'I', 0},    {0x12A, u'I', 0},
    {0x12B, u'I', 0},     {0x12C, u'I', 0},    {0x12D, u'I', 0},     {0x12E, u'I', 0},    {0x12F, u'I', 0},
    {0x130, u'I', 0},     {0x131, u'I', 0},    {0x132, u'I', u'J'},  {0x133, u'I', u'J'}, {0x134, u'J', 0},
    {0x135, u'J', 0},     {0x136, u'K', 0},    {0x137, u'K', 0},     {0x138, u'K', 0},    {0x139, u'L', 0},
    {0x13A, u'L', 0},     {0x13B, u'L', 0},    {0x13C, u'L', 0},     {0x13D, u'L', 0},    {0x13E, u'L', 0},
    {0x13F, u'L', 0},     {0x140, u'L', 0},    {0x141, u'L', 0},     {0x142, u'L', 0},    {0x143, u'N', 0},
    {0x144, u'N', 0},     {0x145, u'N', 0},    {0x146, u'N', 0},     {0x147, u'N', 0},    {0x148, u'N', 0},
    {0x149, u'\'', u'N'}, {0x14A, u'N', 0},    {0x14B, u'N', 0},     {0x14C, u'O', 0},    {0x14D, u'O', 0},
    {0x14E, u'O', 0},     {0x14F, u'O', 0},    {0x150, u'O', 0},     {0x151, u'O', 0},    {0x152, u'O', u'E'},
    {0x153, u'O', u'E'},  {0x154, u'R', 0},    {0x155, u'R', 0},     {0x156, u'R', 0},    {0x157, u'R', 0},
    {0x158, u'R', 0},     {0x159, u'R', 0},    {0x15A, u'S', 0},     {0x15B, u'S', 0},    {0x15C, u'S', 0},
    {0x15D, u'S', 0},     {0x15E, u'S', 0},    {0x15F, u'S', 0},     {0x160, u'S', 0},    {0x161, u'S', 0},
    {0x162, u'T', 0},     {0x163, u'T', 0},    {0x164, u'T', 0},     {0x165, u'T', 0},    {0x166, u'T', 0},
    {0x167, u'T', 0},     {0x168, u'U', 0},    {0x169, u'U', 0},     {0x16A, u'U', 0},    {0x16B, u'U', 0},
    {0x16C, u'U', 0},     {0x16D, u'U', 0},    {0x16E, u'U', 0},     {0x16F, u'U', 0},    {0x170, u'U', 0},
    {0x171, u'U', 0},     {0x172, u'U', 0},    {0x173, u'U', 0},     {0x174, u'W', 0},    {0x175, u'W', 0},
    {0x176, u'Y', 0},     {0x177, u'Y', 0},    {0x178, u'Y', 0},     {0x179, u'Z', 0},    {0x17A, u'Z', 0},
    {0x17B, u'Z', 0},     {0x17C, u'Z', 0},    {0x17D, u'Z', 0},     {0x17E, u'Z', 0},    {0x17F, u'S', 0},
    {0x180, u'B', 0},     {0x181, u'B', 0},    {0x187, u'C', 0},     {0x188, u'C', 0},    {0x189, u'D', 0},
    {0x18A, u'D', 0},     {0x191, u'F', 0},    {0x192, u'F', 0},     {0x193, u'G', 0},    {0x197, u'I', 0},
    {0x198, u'K', 0},     {0x199, u'K', 0},    {0x19A, u'L', 0},     {0x19D, u'N', 0},    {0x19E, u'N', 0},
    {0x19F, u'O', 0},     {0x1A0, u'O', 0},    {0x1A1, u'O', 0},     {0x1A4, u'P', 0},    {0x1A5, u'P', 0},
    {0x1AB, u'T', 0},     {0x1AC, u'T', 0},    {0x1AD, u'T', 0},     {0x1AE, u'T', 0},    {0x1AF, u'U', 0},
    {0x1B0, u'U', 0},     {0x1B2, u'V', 0},    {0x1B3, u'Y', 0},     {0x1B4, u'Y', 0},    {0x1B5, u'Z', 0},
    {0x1B6, u'Z', 0},     {0x1C4, u'D', u'Z'}, {0x1C5, u'D', u'Z'},  {0x1C6, u'D', u'Z'}, {0x1C7, u'L', u'J'},
    {0x1C8, u'L', u'J'},  {0x1C9, u'L', u'J'}, {0x1CA, u'N', u'J'},  {0x1CB, u'N', u'J'}, {0x1CC, u'N', u'J'},
    {0x1CD, u'A', 0},     {0x1CE, u'A', 0},    {0x1CF, u'I', 0},     {0x1D0, u'I', 0},    {0x1D1, u'O', 0},
    {0x1D2, u'O', 0},     {0x1D3, u'U', 0},    {0x1D4, u'U', 0},     {0x1D5, u'U', 0},    {0x1D6, u'U', 0},
    {0x1D7, u'U', 0},     {0x1D8, u'U', 0},    {0x1D9, u'U', 0},     {0x1DA, u'U', 0},    {0x1DB, u'U', 0},
    {0x1DC, u'U', 0},     {0x1DE, u'A', 0},    {0x1DF, u'A', 0},     {0x1E0, u'A', 0},    {0x1E1, u'A', 0},
    {0x1E2, u'A', u'E'},  {0x1E3, u'A', u'E'}, {0x1E6, u'G', 0},     {0x1E7, u'G', 0},    {0x1E8, u'K', 0},
    {0x1E9, u'K', 0},     {0x1EA, u'O', 0},    {0x1EB, u'O', 0},     {0x1EC, u'O', 0},    {0x1ED, u'O', 0},
    {0x1EE, 0x1B7, 0},    {0x1EF, 0x1B7, 0},   {0x1F0, u'J', 0},     {0x1F1, u'D', u'Z'}, {0x1F2, u'D', u'Z'},
    {0x1F3, u'D', u'Z'},  {0x1F4, u'G', 0},    {0x1F5, u'G', 0},     {0x1F8, u'N', 0},    {0x1F9, u'N', 0},
    {0x1FA, u'A', 0},     {0x1FB, u'A', 0},    {0x1FC, u'A', u'E'},  {0x1FD, u'A', u'E'}, {0x1FE, u'O', 0},
    {0x1FF, u'O', 0},     {0x200, u'A', 0},    {0x201, u'A', 0},     {0x202, u'A', 0},    {0x203, u'A', 0},
    {0x204, u'E', 0},     {0x205, u'E', 0},    {0x206, u'E', 0},     {0x207, u'E', 0},    {0x208, u'I', 0},
    {0x209, u'I', 0},     {0x20A, u'I', 0},    {0x20B, u'I', 0},     {0x20C, u'O', 0},    {0x20D, u'O', 0},
    {0x20E, u'O', 0},     {0x20F, u'O', 0},    {0x210, u'R', 0},     {0x211, u'R', 0},    {0x212, u'R', 0},
    {0x213, u'R', 0},     {0x214, u'U', 0},    {0x215, u'U', 0},     {0x216, u'U', 0},    {0x217, u'U', 0},
    {0x218, u'S', 0},     {0x219, u'S', 0},    {0x21A, u'T', 0},     {0x21B, u'T', 0},    {0x21E, u'H', 0},
    {0x21F, u'H', 0},     {0x226, u'A', 0},    {0x227, u'A', 0},     {0x228, u'E', 0},    {0x229, u'E', 0},
    {0x22A, u'O', 0},     {0x22B, u'O', 0},    {0x22C, u'O', 0},     {0x22D, u'O', 0},    {0x22E, u'O', 0},
    {0x22F, u'O', 0},     {0x230, u'O', 0},    {0x231, u'O', 0},     {0x232, u'Y', 0},    {0x233, u'Y', 0},
    {0x23A, u'A', 0},     {0x23B, u'C', 0},    {0x23C, u'C', 0},     {0x23E, u'T', 0},    {0x246, u'E', 0},
    {0x247, u'E', 0},     {0x248, u'J', 0},    {0x249, u'J', 0},     {0x24C, u'R', 0},    {0x24D, u'R', 0},
    {0x24E, u'Y', 0},     {0x24F, u'Y', 0},    {0x386, 0x391, 0},    {0x388, 0x395, 0},   {0x389, 0x397, 0},
    {0x38A, 0x399, 0},    {0x38C, 0x39F, 0},   {0x38E, 0x3A5, 0},    {0x38F, 0x3A9, 0},   {0x390, 0x399, 0},
    {0x3AA, 0x399, 0},    {0x3AB, 0x3A5, 0},   {0x3AC, 0x391, 0},    {0x3AD, 0x395, 0},   {0x3AE, 0x397, 0},
    {0x3AF, 0x399, 0},    {0x3B0, 0x3A5, 0},   {0x3CA, 0x399, 0},    {0x3CB, 0x3A5, 0},   {0x3CC, 0x39F, 0},
    {0x3CD, 0x3A5, 0},    {0x3CE, 0x3A9, 0},   {0x1E00, u'A', 0},    {0x1E01, u'A', 0},   {0x1E02, u'B', 0},
    {0x1E03, u'B', 0},    {0x1E04, u'B', 0},   {0x1E05, u'B', 0},    {0x1E06, u'B', 0},   {0x1E07, u'B', 0},
    {0x1E08, u'C', 0},    {0x1E09, u'C', 0},   {0x1E0A, u'D', 0},    {0x1E0B, u'D', 0},   {0x1E0C, u'D', 0},
    {0x1E0D, u'D', 0},    {0x1E0E, u'D', 0},   {0x1E0F, u'D', 0},    {0x1E10, u'D', 0},   {0x1E11, u'D', 0},
    {0x1E12, u'D', 0},    {0x1E13, u'D', 0},   {0x1E14, u'E', 0},    {0x1E15, u'E', 0},   {0x1E16, u'E', 0},
    {0x1E17, u'E', 0},    {0x1E18, u'E', 0},   {0x1E19, u'E', 0},    {0x1E1A, u'E', 0},   {0x1E1B, u'E', 0},
    {0x1E1C, u'E', 0},    {0x1E1D, u'E', 0},   {0x1E1E, u'F', 0},    {0x1E1F, u'F', 0},   {0x1E20, u'G', 0},
    {0x1E21, u'G', 0},    {0x1E22, u'H', 0},   {0x1E23, u'H', 0},    {0x1E24, u'H', 0},   {0x1E25, u'H', 0},
    {0x1E26, u'H', 0},    {0x1E27, u'H', 0},   {0x1E28, u'H', 0},    {0x1E29, u'H', 0},   {0x1E2A, u'H', 0},
    {0x1E2B, u'H', 0},    {0x1E2C, u'I', 0},   {0x1E2D, u'I', 0},    {0x1E2E, u'I', 0},   {0x1E2F, u'I', 0},
    {0x1E30, u'K', 0},    {0x1E31, u'K', 0},   {0x1E32, u'K', 0},    {0x1E33, u'K', 0},   {0x1E34, u'K', 0},
    {0x1E35, u'K', 0},    {0x1E36, u'L', 0},   {0x1E37, u'L', 0},    {0x1E38, u'L', 0},   {0x1E39, u'L', 0},
    {0x1E3A, u'L', 0},    {0x1E3B, u'L', 0},   {0x1E3C, u'L', 0},    {0x1E3D, u'L', 0},   {0x1E3E, u'M', 0},
    {0x1E3F, u'M', 0},    {0x1E40, u'M', 0},   {0x1E41, u'M', 0},    {0x1E42, u'M', 0},   {0x1E43, u'M', 0},
    {0x1E44, u'N', 0},    {0x1E45, u'N', 0},   {0x1E46, u'N', 0},    {0x1E47, u'N', 0},   {0x1E48, u'N', 0},
    {0x1E49, u'N', 0},    {0x1E4A, u'N', 0},   {0x1E4B, u'N', 0},    {0x1E4C, u'O', 0},   {0x1E4D, u'O', 0},
    {0x1E4E, u'O', 0},    {0x1E4F, u'O', 0},   {0x1E50, u'O', 0},    {0x1E51, u'O', 0},   {0x1E52, u'O', 0},
    {0x1E53, u'O', 0},    {0x1E54, u'P', 0},   {0x1E55, u'P', 0},    {0x1E56, u'P', 0},   {0x1E57, u'P', 0},
    {0x1E58, u'R', 0},    {0x1E59, u'R', 0},   {0x1E5A, u'R', 0},    {0x1E5B, u'R', 0},   {0x1E5C, u'R', 0},
    {0x1E5D, u'R', 0},    {0x1E5E, u'R', 0},   {0x1E5F, u'R', 0},    {0x1E60, u'S', 0},   {0x1E61, u'S', 0},
    {0x1E62, u'S', 0},    {0x1E63, u'S', 0},   {0x1E64, u'S', 0},    {0x1E65, u'S', 0},   {0x1E66, u'S', 0},
    {0x1E67, u'S', 0},    {0x1E68, u'S', 0},   {0x1E69, u'S', 0},    {0x1E6A, u'T', 0},   {0x1E6B, u'T', 0},
    {0x1E6C, u'T', 0},    {0x1E6D, u'T', 0},   {0x1E6E, u'T', 0},    {0x1E6F, u'T', 0},   {0x1E70, u'T', 0},
    {0x1E71, u'T', 0},    {0x1E72, u'U', 0},   {0x1E73, u'U', 0},    {0x1E74, u'U', 0},   {0x1E75, u'U', 0},
    {0x1E76, u'U', 0},    {0x1E77, u'U', 0},   {0x1E78, u'U', 0},    {0x1E79, u'U', 0},   {0x1E7A, u'U', 0},
    {0x1E7B, u'U', 0},    {0x1E7C, u'V', 0},   {0x1E7D, u'V', 0},    {0x1E7E, u'V', 0},   {0x1E7F, u'V', 0},
    {0x1E80, u'W', 0},    {0x1E81, u'W', 0},   {0x1E82, u'W', 0},    {0x1E83, u'W', 0},   {0x1E84, u'W', 0},
    {0x1E85, u'W', 0},    {0x1E86, u'W', 0},   {0x1E87, u'W', 0},    {0x1E88, u'W', 0},   {0x1E89, u'W', 0},
    {0x1E8A, u'X', 0},    {0x1E8B, u'X', 0},   {0x1E8C, u'X', 0},    {0x1E8D, u'X', 0},   {0x1E8E, u'Y', 0},
    {0x1E8F, u'Y', 0},    {0x1E90, u'Z', 0},   {0x1E91, u'Z', 0},    {0x1E92, u'Z', 0},   {0x1E93, u'Z', 0},
    {0x1E94, u'Z', 0},    {0x1E95, u'Z', 0},   {0x1E96, u'H', 0},    {0x1E97, u'T', 0},   {0x1E98, u'W', 0},
    {0x1E99, u'Y', 0},    {0x1E9B, u'S', 0},   {0x1E9E, u'S', u'S'}, {0x1EA0, u'A', 0},   {0x1EA1, u'A', 0},
    {0x1EA2, u'A', 0},    {0x1EA3, u'A', 0},   {0x1EA4, u'A', 0},    {0x1EA5, u'A', 0},   {0x1EA6, u'A', 0},
    {0x1EA7, u'A', 0},    {0x1EA8, u'A', 0},   {0x1EA9, u'A', 0},    {0x1EAA, u'A', 0},   {0x1EAB, u'A', 0},
    {0x1EAC, u'A', 0},    {0x1EAD, u'A', 0},   {0x1EAE, u'A', 0},    {0x1EAF, u'A', 0},   {0x1EB0, u'A', 0},
    {0x1EB1, u'A', 0},    {0x1EB2, u'A', 0},   {0x1EB3, u'A', 0},    {0x1EB4, u'A', 0},   {0x1EB5, u'A', 0},
    {0x1EB6, u'A', 0},    {0x1EB7, u'A', 0},   {0x1EB8, u'E', 0},    {0x1EB9, u'E', 0},   {0x1EBA, u'E', 0},
    {0x1EBB, u'E', 0},    {0x1EBC, u'E', 0},   {0x1EBD, u'E', 0},    {0x1EBE, u'E', 0},   {0x1EBF, u'E', 0},
    {0x1EC0, u'E', 0},    {0x1EC1, u'E', 0},   {0x1EC2, u'E', 0},    {0x1EC3, u'E', 0},   {0x1EC4, u'E', 0},
    {0x1EC5, u'E', 0},    {0x1EC6, u'E', 0},   {0x1EC7, u'E', 0},    {0x1EC8, u'I', 0},   {0x1EC9, u'I', 0},
    {0x1ECA, u'I', 0},    {0x1ECB, u'I', 0},   {0x1ECC, u'O', 0},    {0x1ECD, u'O', 0},   {0x1ECE, u'O', 0},
    {0x1ECF, u'O', 0},    {0x1ED0, u'O', 0},   {0x1ED1, u'O', 0},    {0x1ED2, u'O', 0},   {0x1ED3, u'O', 0},
    {0x1ED4, u'O', 0},    {0x1ED5, u'O', 0},   {0x1ED6, u'O', 0},    {0x1ED7, u'O', 0},   {0x1ED8, u'O', 0},
    {0x1ED9, u'O', 0},    {0x1EDA, u'O', 0},   {0x1EDB, u'O', 0},    {0x1EDC, u'O', 0},   {0x1EDD, u'O', 0},
    {0x1EDE, u'O', 0},    {0x1EDF, u'O', 0},   {0x1EE0, u'O', 0},    {0x1EE1, u'O', 0},   {0x1EE2, u'O', 0},
    {0x1EE3, u'O', 0},    {0x1EE4, u'U', 0},   {0x1EE5, u'U', 0},    {0x1EE6, u'U', 0},   {0x1EE7, u'U', 0},
    {0x1EE8, u'U', 0},    {0x1EE9, u'U', 0},   {0x1EEA, u'U', 0},    {0x1EEB, u'U', 0},   {0x1EEC, u'U', 0},
    {0x1EED, u'U', 0},    {0x1EEE, u'U', 0},   {0x1EEF, u'U', 0},    {0x1EF0, u'U', 0},   {0x1EF1, u'U', 0},
    {0x1EF2, u'Y', 0},    {0x1EF3, u'Y', 0},   {0x1EF4, u'Y', 0},    {0x1EF5, u'Y', 0},   {0x1EF6, u'Y', 0},
    {0x1EF7, u'Y', 0},    {0x1EF8, u'Y', 0},   {0x1EF9, u'Y', 0},
};

// Skipping these makes both Unicode spellings of an accented letter fold alike: É as one character
// goes through the table to E, and E followed by U+0301 loses the mark and is E as well.
bool IsCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// Covers the ASCII white space from tab to carriage return, the no-break spaces and the
// typographic widths, which all become one plain space in the fold. The zero-width space U+200B is
// outside the range and is treated as an ordinary character.
bool IsSpace(char32_t c) {
  return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Keyboards swap a typed hyphen for a dash as they please.
bool IsHyphen(char32_t c) { return c == U'-' || (c >= 0x2010 && c <= 0x2014); }

// The straight sign, both curly quotes and the modifier letter, since phones and word processors
// often put a curly one where a straight one was typed.
bool IsApostrophe(char32_t c) { return c == U'\'' || c == 0x2018 || c == 0x2019 || c == 0x2BC; }

// ASCII digits alone. A digit of another script passes for a letter in IsLetter, so a full stop
// between two of those is dropped rather than kept as a decimal point.
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Good enough for "between letters": ASCII letters, and every character from Latin-1's letters on
// that is not a mark, a punctuation or symbol block, or the stand-in for a malformed byte.
bool IsLetter(char32_t c) {
  if (c < 0x80) return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
  // The multiplication and division signs sit in the middle of Latin-1's letters, so they are
  // named one by one; U+FFFD is what stands for a malformed byte.
  if (c < 0xC0 || c == 0xD7 || c == 0xF7 || c == 0xFFFD) return false;
  if (c >= 0x2B0 && c <= 0x36F) return false;  // modifier letters and combining marks
  if (c == 0x37E || c == 0x387) return false;  // Greek punctuation
  // General punctuation, currency signs, arrows, mathematical operators and other symbols; the
  // next line leaves out the Chinese and Japanese punctuation.
  if (c >= 0x2000 && c <= 0x2BFF) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  return true;
}

// One language's row: the name as a question would spell it, and the articles that may be dropped
// from the front of an answer. Rows with fewer than nine articles are filled up with empty views.
struct LanguageArticles {
  AnswerLanguage language;
  std::string_view name;
  // The closing space makes an article match a whole word: "THE " is found in "THE ATRE" but not
  // in "THEATRE". Italian fills all nine places, so a tenth article needs a larger array.
  std::string_view articles[9];  // upper case, each followed by the space that ends it
};
// The order within a row does not matter, because the closing space lets at most one of its
// articles match a given text: "UN " cannot match "UNA CASA". The order of the rows does matter to
// LanguageAskedFor, which returns the first language that fits.
constexpr LanguageArticles kArticles[] = {
    {AnswerLanguage::English, "English", {"THE ", "AN ", "A "}},
    {AnswerLanguage::French, "French", {"LES ", "LE ", "LA ", "UNE ", "UN "}},
    {AnswerLanguage::German, "German", {"DER ", "DIE ", "DAS ", "EINE ", "EIN "}},
    {AnswerLanguage::Spanish, "Spanish", {"LOS ", "LAS ", "EL ", "LA ", "UNA ", "UN "}},
    {AnswerLanguage::Italian, "Italian", {"GLI ", "IL ", "LO ", "LA ", "LE ", "UNA ", "UNO ", "UN ", "I "}},
    {AnswerLanguage::Portuguese, "Portuguese", {"OS ", "AS ", "UMA ", "UM ", "O ", "A "}},
    {AnswerLanguage::Dutch, "Dutch", {"HET ", "DE ", "EEN "}},
};

// One leading article of English or of `language`, when text follows it.
void DropLeadingArticle(std::string& out, AnswerLanguage language) {
  // The text must already be folded, as the articles are in upper case and expect a single plain
  // space. Text that is nothing but an article stays: "A" is shorter than "A " and does not match.
  for (const LanguageArticles& entry : kArticles) {
    // English articles are tried whatever the language, so with French both "THE LOUVRE" and "LE
    // LOUVRE" become "LOUVRE".
    if (entry.language != AnswerLanguage::English && entry.language != language) continue;
    // The empty filler views have to be passed over: an empty view matches any text, and the
    // search would end after the English row with nothing removed, before the asked language's row
    // was reached.
    for (const std::string_view article : entry.articles)
      if (!article.empty() && out.size() > article.size() && out.compare(0, article.size(), article) == 0) {
        out.erase(0, article.size());
        // Stopping after one removal keeps a second article as part of the answer: "THE A TEAM"
        // becomes "A TEAM", not "TEAM".
        return;
      }
  }
}

}  // namespace

// Looks for a language name directly followed by a word that shows the answer is wanted in that
// language. "What is the French word for bread?" gives French, while "Which French king built it?"
// gives English. Upper and lower case must match the table. When several languages fit, the one
// earlier in the table wins, not the one earlier in the question.
AnswerLanguage LanguageAskedFor(std::string_view questionText) {
  for (const LanguageArticles& entry : kArticles) {
    // English is the fallback at the end, so finding its name would decide nothing.
    if (entry.language == AnswerLanguage::English) continue;
    // Every occurrence is tried, since the first may be mere description: in "In French cooking,
    // what is the French word for bread?" the second one decides.
    for (size_t at = questionText.find(entry.name); at != std::string_view::npos;
         at = questionText.find(entry.name, at + 1)) {
      const std::string_view rest = questionText.substr(at + entry.name.size());
      // " for " ends in a space, so "French forests" does not fit; the others are open at the end
      // and take plurals too, such as "French words". A remainder shorter than the phrase is cut
      // to what is there and fails to match.
      for (const std::string_view asks : {" word", " for ", " greeting", " name"})
        if (rest.substr(0, asks.size()) == asks) return entry.language;
    }
  }
  return AnswerLanguage::English;
}

// Removes the spaces between words but keeps those beside a digit: "ICE CREAM" becomes "ICECREAM",
// while "ROUTE 66" and "10 000" stay as they are, so separate numbers never run into one. The two
// arguments must be different strings, because the output is cleared before the input is read.
void JoinWordsInto(const std::string& folded, std::string& out) {
  out.clear();
  for (size_t i = 0; i < folded.size(); ++i) {
    // Letters beyond ASCII are several bytes, none of them a digit: anything but a digit is a letter here.
    const bool between = folded[i] == ' ' && i > 0 && i + 1 < folded.size() &&
                         !(folded[i - 1] >= '0' && folded[i - 1] <= '9') &&
                         !(folded[i + 1] >= '0' && folded[i + 1] <= '9');
    // A space at the very start or end has no neighbour on one side, so it does not count as
    // between words and is copied.
    if (!between) out.push_back(folded[i]);
  }
}

// For a single fold; it makes fresh buffers each time, where FoldTypedAnswerInto lets a caller
// reuse its own.
std::string FoldTypedAnswer(const std::string& utf8, AnswerLanguage language) {
  std::string out;
  std::u32string chars;
  FoldTypedAnswerInto(utf8, out, chars, language);
  return out;
}

// Writes the fold to `out` and uses `chars` as working room, replacing what either held. A caller
// that folds many answers can pass the same two strings again and save allocations. Nothing is
// reported for odd input: an empty text, or one of nothing but spaces, leaves `out` empty before
// the article and number steps.
void FoldTypedAnswerInto(const std::string& utf8, std::string& out, std::u32string& chars, AnswerLanguage language) {
  platform::DecodeUtf8Into(utf8, chars);
  const std::u32string& in = chars;
  out.clear();
  out.reserve(utf8.size());
  // A space is owed rather than written at once, so a run of spaces and hyphens gives a single one
  // and a trailing run gives none: "  new -  york " becomes "NEW YORK".
  bool pendingSpace = false;
  // Holds the folded character, not the typed one: after Æ it is E. It starts as zero, which is no
  // letter, so an apostrophe at the very start is not taken for one inside a word.
  char32_t last = 0;  // the last character written
  // All output of the loop goes through here, so the owed space is paid before the next character,
  // and just once when a letter folds to two.
  const auto emit = [&](char32_t c) {
    if (pendingSpace) out.push_back(' ');
    pendingSpace = false;
    platform::AppendUtf8(out, c);
    last = c;
  };
  for (size_t i = 0; i < in.size(); ++i) {
    // Upper-casing comes first because the table's bases, the articles and the letter tests below
    // all work on the upper-case form. The look-ahead tests read the raw next character, which is
    // fine as they accept both cases.
    char32_t c = ToUpperInvariant(in[i]);
    if (IsCombiningMark(c)) continue;
    const bool nextIsDigit = i + 1 < in.size() && IsDigit(in[i + 1]);
    // True at the start of the text and after a space or hyphen, the places where a hyphen can be
    // a minus sign.
    const bool startsWord = out.empty() || pendingSpace;
    // A hyphen counts as a space unless it is a plain one that starts a word and stands before a
    // digit. So "-5" keeps its sign and "5 -3" stays as it is, but "5-3" becomes "5 3" and
    // "well-known" becomes "WELL KNOWN". A longer dash is never a minus: "–5" becomes "5".
    if (IsSpace(c) || (IsHyphen(c) && !(c == U'-' && startsWord && nextIsDigit))) {
      pendingSpace = !out.empty();  // leading space is trimmed
      continue;
    }
    // Between two letters a full stop or apostrophe is dropped without leaving a space: "O'Brien"
    // becomes "OBRIEN" and "U.S" becomes "US". Elsewhere it is written, so "3.5" keeps its point.
    if (c == U'.' || IsApostrophe(c)) {
      const bool nextIsLetter = i + 1 < in.size() && IsLetter(in[i + 1]);
      // An owed space means the sign opens a new word, even though the last character written was
      // a letter: in "ROCK 'N" the apostrophe stays.
      if (!pendingSpace && IsLetter(last) && nextIsLetter) continue;
      // Those that are kept are written as the straight sign, so the curly and the straight form
      // still compare equal.
      if (c != U'.') c = U'\'';
    }
    // The search gives the first entry not below the character, which may be the next letter's
    // entry or the end of the table; hence the check for equality after it.
    const auto fold = std::lower_bound(std::begin(kFolds), std::end(kFolds), c,
                                       [](const FoldEntry& e, char32_t v) { return e.from < v; });
    if (fold != std::end(kFolds) && fold->from == c) {
      emit(fold->first);
      // The second letter follows without a space: "Straße" becomes "STRASSE", the same as when it
      // is typed with a double s.
      if (fold->second != 0) emit(fold->second);
    } else {
      // Anything without an entry passes through upper-cased, so Cyrillic or Chinese text, digits
      // and other signs are kept.
      emit(c);
    }
  }
  // Has to wait until the whole text is folded: "the   Beatles" must first become "THE BEATLES"
  // for "THE " to match and leave "BEATLES". It also runs before the number step, which therefore
  // gets "HUNDRED" for "a hundred".
  DropLeadingArticle(out, language);
  // Each thread has its own buffer, so folds running at the same time do not share it.
  thread_local std::string numbers;  // room kept from fold to fold
  FoldNumbersInto(out, numbers);
}

}  // namespace quizdown
