#pragma once
// The picture decoder for a project reader that shows the pictures: every
// listed PNG decoded at once, on every core.
#include "project/ProjectReader.h"

TPictureDecoder pngPictureDecoder(int threads = 0);
