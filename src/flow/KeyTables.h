#pragma once
// Texts of key conditions: the 19 keys (dialog labels and the short names of
// list texts), key states and key modes. Shift-JIS.
#include "text/TextTable.h"

const text::cTextTable& KeyLabels();
const text::cTextTable& KeyShortNames();
const text::cTextTable& KeyStateWords();  // "--", "押", "離"
const text::cTextTable& KeyModeTexts();
