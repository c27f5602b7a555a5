/*
 * Sets out how houses are marked by the kind, the added buildings and the number of buildings on
 * their plot, as constants built at start-up. Each theme names a data field and ties its values or
 * number classes to symbols, and the legend after it is made from that same theme or its symbols,
 * so map and legend agree. A legend therefore has to stay below its theme. The themes also serve
 * as stock for others: cellars.h moves the count theme to another field, and combinations.h
 * resizes several of them.
 */
#pragma once

#include "themes/legend.h"

namespace morvek {

// Colour literals are in blue-green-red order: 0x0000FF_bgr is red and 0x00FFFF_bgr is yellow.
inline const ValueMapTheme SteuerGebThemaGebaeudeklasse{
    .field = "GebKlasse",
    .categories = {{"Haus", dreieck(0x0000FF_bgr, 7)},
                   {"Bude", dreieck(0x00FFFF_bgr, 7)},
                   {"Sonstiges", kreis(0x808080_bgr, 6)}},
};

inline const Legend SteuerGebZeichenerklGebaeudeklasse =
    legendOf(SteuerGebThemaGebaeudeklasse, "Gebäudeklassen", 1855_twips);

// Colours hold only within one theme: "Haus" is red by class but orange (0x0080FF_bgr) here, so a
// symbol has to be read with its own legend.
inline const ValueMapTheme SteuerGebThemaGebaeudeart{
    .field = "Gebaeudear",
    .categories = {{"Giebelhaus", dreieck(0x0000FF_bgr, 7)},
                   {"Brauhaus", dreieck(0x404080_bgr, 7)},
                   {"Haus", dreieck(0x0080FF_bgr, 7)},
                   {"Bude", dreieck(0x00FFFF_bgr, 7)},
                   {"Hof", kreis(0xC0DCC0_bgr, 6)},
                   {"Scheune", kreis(0x00FF00_bgr, 6)},
                   {"Torweg", kreis(0x808080_bgr, 6)},
                   {"Stadtwaage", kreis(0x000000_bgr, 6)},
                   {"Brotscharren", kreis(0xFFFF00_bgr, 6)}},
};

inline const Legend SteuerGebZeichenerklGebaeudeart =
    legendOf(SteuerGebThemaGebaeudeart, "Gebäudeart", 3600_twips);

// The three fields for added buildings differ in form, triangle, circle and square, so they can
// still be told apart when a combination draws them over one another.
inline const ValueMapTheme SteuerGebThemaGebZus1{
    .field = "GebZus1",
    .categories = {{"Giebelhaus", dreieck(0x0000FF_bgr, 7)},
                   {"Haus", dreieck(0xFF00FF_bgr, 7)},
                   {"Querhaus", dreieck(0x0080FF_bgr, 7)},
                   {"Wohnhaus", dreieck(0x000080_bgr, 7)},
                   {"Achterhaus", dreieck(0x00FFFF_bgr, 7)}},
};

inline const Legend SteuerGebZeichenerklGebZus1 =
    legendOf(SteuerGebThemaGebZus1, "Zusätzliche Gebäude(1)", 2200_twips);

inline const ValueMapTheme SteuerGebThemaGebZus2{
    .field = "GebZus2",
    .categories = {{"Haus", kreis(0x0000FF_bgr, 7)},
                   {"Bude", kreis(0x00FFFF_bgr, 7)},
                   {"Buden", kreis(0x0080FF_bgr, 7)},
                   {"Querbude", kreis(0x000080_bgr, 7)}},
};

inline const Legend SteuerGebZeichenerklGebZus2 =
    legendOf(SteuerGebThemaGebZus2, "Zusätzliche Gebäude(2)", 2000_twips);

// Spellings that mean the same share both symbol and wording, and must stay neighbours to share a
// legend row. "Torwege" takes the wording "Torweg" of the entry above it and "wüste Stette" that
// of the entry below it, so 14 values give 12 rows.
inline const ValueMapTheme SteuerGebThemaGebZus3{
    .field = "GebZus3",
    .categories = {{"Bauhof", quadrat(0x0000FF_bgr, 7)},
                   {"Gang", quadrat(0x404080_bgr, 7)},
                   {"Garten", quadrat(0xC0DCC0_bgr, 7)},
                   {"Gärten", quadrat(0x00FF00_bgr, 7)},
                   {"Hof", quadrat(0x008080_bgr, 7)},
                   {"Scheune", quadrat(0x00FFFF_bgr, 7)},
                   {"Scheune/Garten", quadrat(0x008000_bgr, 7)},
                   {"Scheune/Torweg", quadrat(0xFFFF00_bgr, 7)},
                   {"Stadttor", quadrat(0x0080FF_bgr, 7)},
                   {"Stall", quadrat(0x6B97A7_bgr, 7)},
                   {"Torweg", quadrat(0x000000_bgr, 7)},
                   {"Torwege", quadrat(0x000000_bgr, 7), "Torweg"},
                   {"wüste Stette", quadrat(0x808080_bgr, 7), "wüster Platz"},
                   {"wüster Platz", quadrat(0x808080_bgr, 7)}},
};

inline const Legend SteuerGebZeichenerklGebZus3 =
    legendOf(SteuerGebThemaGebZus3, "Zusätzliche Gebäude(3)", 4300_twips);

// With a first break of 1, a house whose count is 0 gets no symbol.
inline const ClassBreakTheme SteuerGebThemaGebaeudeAnzahl{
    .field = "GebartAnz",
    .firstBreak = 1,
    .defaultBreaks = CountLimits,
    .symbols = risingClasses(CountSizes),
};

// The row texts come from CountRows and are not worked out from the breaks, so CountLimits and
// CountRows have to be changed together.
inline const Legend SteuerGebZeichenerklGebaeudeAnzahl =
    legendOf(SteuerGebThemaGebaeudeAnzahl.symbols, "Anzahl der Gebäude", 2855_twips, CountRows);

} // namespace morvek
