#pragma once
// The layer list of the layer manager "图层管理器": it shows the model's
// layers, each with its eye and lock, and which one is selected, following
// what the model says. What the user types into the list in place, or a
// press on an eye or a lock, is handed on as a request; the one who gave
// the requests runs each as an undoable step.
#include <QObject>
#include <QString>
#include <functional>

class TDesignModel;
class TTreeView;
class TTreeNode;

class TLayerManager : public QObject {
public:
    struct TRequests {
        // A text typed into the list in place that differs from its layer's.
        std::function<void(int position, const QString& text)> retext;
        std::function<void(int position, bool hidden)> setHidden;
        std::function<void(int position, bool locked)> setLocked;
    };

    TLayerManager(TDesignModel& model, TTreeView* list, TRequests requests);

    // The list shows the model's texts and marks. While the number of layers
    // stays, the nodes keep their texts where they match and the selection.
    void showLayers();
    // Emptied first, so that no layer stays selected, then shown.
    void showAnew();
    // The lock and eye of every layer as the model holds them.
    void showMarks();

    // Selects the layer at that position, or none for -1; the list's change
    // handler runs.
    void showSelection(int position);
    // The same, without running the list's change handler.
    void selectQuietly(int position);
    // The selected layer's position, or -1 for none.
    int selected() const;
    // A node's text as the list shows it; empty for no such node.
    QString shownText(int position) const;

protected:
    // Presses on the eye and lock columns (marks/LayerMarkColumns.cpp).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A text typed into a node in place, before the node takes it: a
    // request when it changes a layer's text.
    void textTyped(TTreeNode* node, const QString& text);
    void createMarkColumns();  // marks/LayerMarkColumns.cpp
    // Runs show with the list's change handler set aside.
    void quietly(const std::function<void()>& show);

    TDesignModel& model_;
    TTreeView* list_;
    TRequests requests_;
};
