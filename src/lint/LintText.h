#pragma once
// A problem as one line: in English for the command-line tool (after
// "error: " or "warning: "), in Chinese for the editor's messages.
#include <QString>
#include <vector>

#include "lint/DesignLint.h"

QString lintLine(const TLintProblem& problem);
QString lintMessage(const TLintProblem& problem);

// The editor's list of problems: at most `shown` of them, then how many more.
QString lintMessageList(const std::vector<TLintProblem>& problems, int shown = 20);
