#pragma once
#include <QString>

// The help message: six paragraphs joined by two carriage returns.
QString helpText();
