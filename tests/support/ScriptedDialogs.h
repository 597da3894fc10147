#pragma once
// The test stand-in for every modal dialog: file dialogs and questions answer
// from their queues, messages and questions are recorded in order, web
// addresses are recorded. A dialog or question with no answer queued counts
// as unexpected and is cancelled.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

#include "toolkit/widgets/Dialogs.h"

class ScriptedDialogs : public DialogSeam {
public:
    ScriptedDialogs() { setDialogSeam(this); }
    ~ScriptedDialogs() override { setDialogSeam(nullptr); }

    // The next file dialog returns this path; std::nullopt cancels it.
    void answerFile(std::optional<QString> path) { answers.push_back({path.has_value(), path.value_or(QString()), {}}); }
    // The next dialog that takes several files returns these paths (a dialog
    // of one file, the first of them).
    void answerFiles(const QStringList& paths) { answers.push_back({true, paths.value(0), paths}); }

    // The next save-changes question, and the next yes/no question, get this answer.
    void answerSave(TSaveAnswer a) { saveAnswers.push_back(a); }
    void answerYesNo(bool yes) { yesNoAnswers.push_back(yes); }

    void showMessage(const QString& text) override {
        messages << text;
        if (onMessage) onMessage(text);
    }
    TSaveAnswer askSaveChanges(const QString& text) override {
        questions << text;
        return next(saveAnswers, TSaveAnswer::Cancel);
    }
    bool askYesNo(const QString& text) override {
        questions << text;
        return next(yesNoAnswers, false);
    }
    std::optional<QString> runFileDialog(const FileDialogRequest& r) override {
        const std::optional<Answer> a = chosenAnswer(r);
        if (!a) return std::nullopt;
        return a->path;
    }
    std::optional<QStringList> runFilesDialog(const FileDialogRequest& r) override {
        const std::optional<Answer> a = chosenAnswer(r);
        if (!a) return std::nullopt;
        return a->paths.isEmpty() ? QStringList{a->path} : a->paths;
    }
    void openUrl(const QString& url) override { urls << url; }

    QStringList messages;
    // Runs while each message box is up, after the message is recorded.
    std::function<void(const QString&)> onMessage;
    QStringList questions;
    QStringList urls;
    std::vector<FileDialogRequest> requests;
    struct Answer {
        bool chosen;
        QString path;
        QStringList paths;  // of answerFiles
    };
    std::deque<Answer> answers;
    std::deque<TSaveAnswer> saveAnswers;
    std::deque<bool> yesNoAnswers;
    int unexpectedDialogs = 0;

private:
    // The next scripted answer to a file dialog, when it chose something; a
    // dialog with no answer left is counted as unexpected.
    std::optional<Answer> chosenAnswer(const FileDialogRequest& r) {
        requests.push_back(r);
        const Answer a = next(answers, Answer{false, {}, {}});
        if (!a.chosen) return std::nullopt;
        return a;
    }
    template <class T>
    T next(std::deque<T>& queue, T unanswered) {
        if (queue.empty()) {
            unexpectedDialogs++;
            return unanswered;
        }
        const T a = queue.front();
        queue.pop_front();
        return a;
    }
};
