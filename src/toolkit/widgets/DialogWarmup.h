#pragma once
// Qt builds its first message box of a run slowly (the style, the fonts of
// its texts, the layout): a box made once, unseen, while the user has not
// asked for anything yet keeps that wait out of the first real one.
void prepareMessageBoxes();
