#pragma once
// The design's one owner. It holds the document and is the writer of what
// its edit operations change; each operation says what changed, so that the
// canvas and the lists can follow just that.
#include <QObject>
#include <vector>

#include "document/DesignDocument.h"
#include "model/ItemPlace.h"

class TDesignModel : public QObject {
    Q_OBJECT
public:
    explicit TDesignModel(QObject* parent = nullptr);
    ~TDesignModel() override;

    const TDesignDocument& document() const { return doc_; }
    // The handlers that are not yet operations of the model write here.
    TDesignDocument& editableDocument() { return doc_; }

    // A tile or block whose record exists and is not deleted.
    bool isLive(const TItemRef& item) const;
    // The item's place and size from its record.
    TItemPlace placeOf(const TItemRef& item) const;

    // Puts live items at these places (a block also takes the size; a tile
    // keeps its own) and says so with itemsPlaced, one move per live item in
    // the order given; the moves are returned as well.
    std::vector<TItemMove> placeItems(const std::vector<TItemPlace>& places);

signals:
    void itemsPlaced(const std::vector<TItemMove>& moves);

private:
    TDesignDocument doc_;
};
