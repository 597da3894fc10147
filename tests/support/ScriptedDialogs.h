#pragma once
// The test stand-in for every modal dialog: file dialogs answer from a
// queue, messages are recorded in order, web addresses are recorded.
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "toolkit/widgets/Dialogs.h"

class ScriptedDialogs : public DialogSeam {
public:
    ScriptedDialogs() { setDialogSeam(this); }
    ~ScriptedDialogs() override { setDialogSeam(nullptr); }

    // The next file dialog returns this path; std::nullopt cancels it.
    void answerFile(std::optional<QString> path) { answers.push_back({path.has_value(), path.value_or(QString())}); }

    void showMessage(const QString& text) override { messages << text; }
    // The next question is answered so; an unexpected question counts as a
    // dialog the test did not answer, and is answered No.
    void answerQuestion(bool yes) { questionAnswers.push_back(yes); }
    bool askYesNo(const QString& text) override {
        questions << text;
        if (questionAnswers.empty()) {
            unexpectedDialogs++;
            return false;
        }
        const bool yes = questionAnswers.front();
        questionAnswers.pop_front();
        return yes;
    }
    std::optional<QString> runFileDialog(const FileDialogRequest& r) override {
        requests.push_back(r);
        if (answers.empty()) {
            unexpectedDialogs++;
            return std::nullopt;
        }
        const Answer a = answers.front();
        answers.pop_front();
        if (!a.chosen) return std::nullopt;
        return a.path;
    }
    void openUrl(const QString& url) override { urls << url; }

    QStringList messages;
    QStringList questions;
    std::deque<bool> questionAnswers;
    QStringList urls;
    std::vector<FileDialogRequest> requests;
    struct Answer {
        bool chosen;
        QString path;
    };
    std::deque<Answer> answers;
    int unexpectedDialogs = 0;
};
