#pragma once
// Steps that added items or took them away: the records, captions and places
// in the stacking of what came or went, and nothing else.
#include "model/DesignChanges.h"
#include "model/FrameCommand.h"

// Items that came: undo takes them out of the tables and the stacking again,
// leaving the tables as they were; redo puts them back as they came.
class TAddItemsCommand : public TFrameCommand {
public:
    TAddItemsCommand(TDesignModel& model, TFrameHost& host, const QString& text, TItemsAdded added)
        : TFrameCommand(model, host, text), added_(std::move(added)) {}
    size_t cost() const override { return frameCost(sizeof(*this)) + added_.cost(); }

private:
    void apply(bool undo) override;

    TItemsAdded added_;
};

// A picture tile or a custom UI block placed from its list.
class TPlaceItemsCommand final : public TAddItemsCommand {
public:
    using TAddItemsCommand::TAddItemsCommand;
};

// "粘贴" and "原位粘贴": the clipboard's items as copies.
class TPasteItemsCommand final : public TAddItemsCommand {
public:
    using TAddItemsCommand::TAddItemsCommand;
};

// "创建副本": copies of the selection beside it.
class TDuplicateItemsCommand final : public TAddItemsCommand {
public:
    using TAddItemsCommand::TAddItemsCommand;
};

// Items that went: undo brings each back with its flag of existence and its
// place in the stacking; redo takes them away again.
class TRemoveItemsCommand : public TFrameCommand {
public:
    TRemoveItemsCommand(TDesignModel& model, TFrameHost& host, const QString& text, TItemsRemoval removal)
        : TFrameCommand(model, host, text), removal_(std::move(removal)) {}
    size_t cost() const override { return frameCost(sizeof(*this)) + removal_.cost(); }

private:
    void apply(bool undo) override;

    TItemsRemoval removal_;
};

// A set deleted, by the delete key or a properties window.
class TDeleteItemsCommand final : public TRemoveItemsCommand {
public:
    using TRemoveItemsCommand::TRemoveItemsCommand;
};

// "剪切": the set the clipboard took, deleted.
class TCutItemsCommand final : public TRemoveItemsCommand {
public:
    using TRemoveItemsCommand::TRemoveItemsCommand;
};
