#pragma once
// Projects whose folder holds the layer list file under several spellings
// of its name, each file holding its own name as its one layer: the reader
// and the editor's load must both take the one a save writes, else the one
// the load names, else any other.
#include <QString>
#include <QStringList>

namespace layerspellings {

struct Case {
    const char* what;
    QStringList present;
    QString read;
};

inline const Case kCases[] = {
    {"as saved, and as named by the load", {"m.Level_Korvalin_dat", "m.level_Korvalin_dat"}, "m.level_Korvalin_dat"},
    {"as named by the load, and another", {"m.LEVEL_KORVALIN_DAT", "m.Level_Korvalin_dat"}, "m.Level_Korvalin_dat"},
    {"another only", {"m.LEVEL_KORVALIN_DAT"}, "m.LEVEL_KORVALIN_DAT"},
};

}  // namespace layerspellings
