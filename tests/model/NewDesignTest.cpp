// A new design in the model: everything as at start-up but the export's
// encoding, and every view told, the picture library's last.
#include <gtest/gtest.h>

#include <QStringList>

#include "model/DesignModel.h"
#include "project/ProjectBytes.h"
#include "toolkit/PngImage.h"

namespace {

// Each part of the model is first moved off its start value, so a part that startNewDesign forgot
// to reset shows up in the checks after it.
TEST(NewDesign, IsTheDesignOfAStartOfNoProject) {
    TDesignModel model;
    TDesignDocument& d = model.editableDocument();
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    model.takeInPicture(std::make_shared<TPngImage>(image), QStringLiteral("/ui/a.png"));
    TNewItem tile;
    tile.tile.isExist = 1;
    TNewItem block;
    block.block = true;
    block.blockRecord.isExist = 1;
    block.caption = QStringLiteral("关闭");
    // The references come back in the order given, so items[0] is the tile, which is selected
    // further down.
    const std::vector<TItemRef> items = model.addItems({tile, block});
    model.addLayerAtTop();
    model.setSizes({1280, 720, 2000, 1500});
    model.setLayerMarks(0, TLayerMarks{true, true});
    TExportSettings settings;
    settings.encoding = TCodeEncoding::Utf8;
    settings.className = QStringLiteral("ShopPos");
    model.setExportSettings(settings);
    TLayoutSettings layout;
    layout.fit = TFitRule::ShowAll;
    model.setLayoutSettings(layout);
    // Layer 1 exists only because addLayerAtTop ran above; a fresh design has layer 0 alone.
    model.setCurrentLayer(1);
    model.setProject(QStringLiteral("/ui/shop"), QStringLiteral("shop"));
    model.setSelection(TDesignSelection{}.pressed(items[0]));

    QStringList said;
    // One array can hold all these signals because each is a member function of the model without
    // parameters.
    const std::pair<const char*, void (TDesignModel::*)()> told[] = {
        {"library", &TDesignModel::libraryChanged}, {"layers", &TDesignModel::layersChanged},
        {"stack", &TDesignModel::stackChanged},     {"marks", &TDesignModel::marksChanged},
        {"sizes", &TDesignModel::sizesChanged},     {"export", &TDesignModel::exportSettingsChanged},
        {"layout", &TDesignModel::layoutSettingsChanged}, {"project", &TDesignModel::projectChanged},
        {"selection", &TDesignModel::selectionChanged},
        {"started", &TDesignModel::designStarted}};
    // Connected after the setup, so its signals are not recorded. The name is copied into the
    // lambda because the loop variable is gone when the signal comes.
    for (const auto& [name, signal] : told)
        QObject::connect(&model, signal, &model, [&said, n = name] { said << QString::fromLatin1(n); });

    model.startNewDesign();

    // Comparing the whole list fixes the order and also that each signal comes once: a second
    // "layers" would fail as much as a missing one.
    EXPECT_EQ(said, (QStringList{"selection", "library", "layers", "stack", "marks", "sizes", "export", "layout",
                                 "project", "started"}));
    // A default-built document is the yardstick. The reference d was taken before the reset, so
    // the new design has to be written into that same document.
    TDesignDocument start;
    EXPECT_TRUE(projectFileBytes(d) == projectFileBytes(start));
    EXPECT_EQ(d.imgLoadCount, 0);
    EXPECT_EQ(d.imgTileCount, 0);
    EXPECT_EQ(d.logicTileCount, 0);
    EXPECT_FALSE(d.loadImages[0].imgByteData) << "the pictures of the design that went are let go";
    EXPECT_EQ(model.layerTexts(), QStringList{QStringLiteral("0*背景层")});
    EXPECT_TRUE(model.tileStack().empty());
    EXPECT_TRUE(model.blockStack().empty());
    EXPECT_EQ(model.blockCaption(0), QString());
    EXPECT_EQ(model.currentLayer(), 0);
    EXPECT_EQ(model.sizes(), (TDesignSizes{960, 640, 960, 640}));
    EXPECT_TRUE(d.marks == TViewMarks{});
    EXPECT_TRUE(model.layoutSettings().isDefault());
    EXPECT_TRUE(model.selectedItems().empty());
    EXPECT_TRUE(model.projectPath().isEmpty());
    EXPECT_TRUE(model.mapName().isEmpty());
    // A new project starts with the encoding last chosen, the rest as the defaults.
    TExportSettings expected;
    // Only the encoding is set here, so the class name "ShopPos" from above must be back at its
    // default for the two to be equal.
    expected.encoding = TCodeEncoding::Utf8;
    EXPECT_TRUE(d.exportSettings == expected);
}

}  // namespace
