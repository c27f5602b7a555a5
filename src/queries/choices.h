#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace morvek {

/// The entries of a combo box, each with what it stands for.
template <class Meaning>
struct Choices {
    std::vector<std::pair<QString, Meaning>> entries;

    QStringList texts() const
    {
        QStringList texts;
        for (const auto& entry : entries)
            texts << entry.first;
        return texts;
    }

    /// Nothing unless `text` is an entry, exactly.
    std::optional<Meaning> operator[](const QString& text) const
    {
        for (const auto& [entry, meaning] : entries)
            if (entry == text)
                return meaning;
        return std::nullopt;
    }
};

// What the combo boxes read until something is chosen.
inline const QString NoForm = "Form";
inline const QString NoSize = "Größe";
inline const QString NoColour = "Farbe";

} // namespace morvek
