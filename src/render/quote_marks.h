#pragma once

namespace render {

// The mark a straight quote stands for where it is: an opening quote at the start of a word ('Hamlet',
// "Yes"), else an apostrophe or a closing quote (Earth's, 'Hamlet'). Any other character is itself.
// `before` and `after` are the characters beside it (0 at either end of the text).
char32_t QuoteMark(char32_t c, char32_t before, char32_t after);

}  // namespace render
