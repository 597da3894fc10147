#pragma once
// What a reading of one record file left out: records past the table's
// last entry, and a last record cut short. A save writes only the records
// taken, so these are lost unless the file is kept.
#include <QString>
#include <QtGlobal>

struct TDroppedRecords {
    QString file;          // the record file read; empty: none was read
    qint64 pastTable = 0;  // whole records past the table
    int cutBytes = 0;      // the bytes of a last record cut short; 0: none
    bool any() const { return pastTable > 0 || cutBytes > 0; }
};
