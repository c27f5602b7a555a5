#pragma once

#include <QStringList>

#include <vector>

namespace morvek::sample {

enum class FieldKind { Text, Memo, Integer, Real };

struct FieldDesign {
    QString name;
    FieldKind kind = FieldKind::Text;
    int width = 20; ///< in a .dbf file
};

/// Numbers are held as text, with a point. The empty text is no value.
struct Table {
    std::vector<FieldDesign> fields;
    std::vector<QStringList> rows;
};

} // namespace morvek::sample
