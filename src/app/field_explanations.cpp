/*
 * Looks up fixed German texts and properties by the name of a field. `explanationOf` compares
 * names exactly, while the other two functions ignore letter case. An unknown name gives an empty
 * string, which `AttributeTable::explainSelectedRow` takes to mean that there is no long text to
 * open. The tables are built on the first call and only read afterwards.
 */
#include "app/field_explanations.h"

#include <QHash>

namespace morvek {

QString explanationOf(const QString& field)
{
    // The keys must be spelt as the records name their fields, including shortened forms such as
    // "Gebaeudear"; a key written out in full would not be found. "Keller" has a text, "keller"
    // has none.
    static const QHash<QString, QString> explanations{
        {"Bauzust", "Bauzustand"},
        {"BerufOrig1", "Erste Berufsangabe im Grundregister"},
        {"BerufOrig2", "Zweite Berufsangabe im Grundregister"},
        {"Besitz_von", "Ersterwähnung des Besitzers"},
        {"Besitz_bis", "Dauer des Besitzes nach 1600"},
        {"BildVorh", "Bild aus der Tammo-Wiebel-Rolle vorhanden"},
        {"Blockbild", "Ausschnitt aus der Karte Ebbings"},
        {"Doernskell", "Dörnskeller: hochwertiger Wohnkeller"},
        {"Einzelber1", "Erster Einzelberuf"},
        {"Einzelber2", "Zweiter Einzelberuf"},
        {"FinanzBela", "Finanz. Belastung vorhanden/nicht vorhanden"},
        {"GebartAend", "Veränderung der Gebäudeart"},
        {"Gebaeudear", "Art bzw. Typ des Gebäudes"},
        {"GebartAnz", "Anzahl der Gebäude"},
        {"GebKlasse", "Gebäudeklasse"},
        {"GebZus1", "Erstes zusätzliches Gebäude"},
        {"GebZus2", "Zweites zusätzliches Gebäude"},
        {"GebZus3", "Drittes zusätzliches Gebäude"},
        {"Geschlecht", "Geschlecht des Gebäudeeigetümers"},
        {"Gotteskell", "Gotteskeller: minderwertiger Wohnkeller"},
        {"Hunderst_1", "Hunderster Pfennig 1594/95(ländl.Grundbesitz)"},
        {"Hunderster", "Hunderster Pfennig 1594/95(Gesamtvermögen)"},
        {"Id", "Grundregisternummer"},
        {"Keller", "Keller ohne nähere Erläuterung"},
        {"Nachname", "Nachname des Gebäudeeigentümers"},
        {"Oberberuf1", "Berufsobergruppe des ersten Einzelberufes"},
        {"Oberberuf2", "Berufsobergruppe des zweiten Einzelberufes"},
        {"PolitAmt1", "Erstes politisches Amt"},
        {"PolitAmt2", "Zweites politisches Amt"},
        {"Saal", "Raum im ersten Stock (oft vermietet)"},
        {"Schoss", "Städt. Grundbesitzsteuer 1602/03 (in Schilling)"},
        {"Untergr1", "Berufsuntergruppe des ersten Einzelberufes"},
        {"Untergr2", "Berufsuntergruppe des zweiten Einzelberufes"},
        {"VorhEig", "Vorherige Gebäudeeigentümer"},
        {"Vorname", "Vorname des Gebäudeeigentümers"},
        {"Weinkeller", "Ratsweinkeller unter dem Rathaus"},
        {"Wohnkeller", "Bewohnbar, minderwertiger als Dörnskeller"},
        {"Shape", "Für die Visulisierung erforderliche Angabe"},
        {"FeatureId", "Für die Visulisierung erforderliche Angabe"},
        {"XWert", "Geokoordinatenwert: Länge"},
        {"YWert", "Geokoordinatenwert: Breite"},
    };
    // `value` returns an empty string for a missing key and, unlike the non-const operator[],
    // inserts nothing.
    return explanations.value(field);
}

QString longTextTitleOf(const QString& field)
{
    // Keys must be in lower case, since the name is lowered before the lookup: "VorhEig" becomes
    // "vorheig" and gives "Vorherige Eigentümer". A key with a capital letter would never match.
    static const QHash<QString, QString> titles{
        {"belast", "Finanzielle Belastung"},   {"gebartaend", "Veränderung der Gebäudeart"},
        {"sonstamt1", "Erstes sonstiges Amt"}, {"sonstamt2", "Zweites sonstiges Amt"},
        {"spaeteig", "Spätere Eigentümer"},    {"vorheig", "Vorherige Eigentümer"},
    };
    return titles.value(field.toLower());
}

bool isPictureField(const QString& field)
{
    // Only the whole name counts, so "Blockbild" is a picture field and "BildVorh" is not.
    return field.toLower() == "bild" || field.toLower() == "blockbild";
}

} // namespace morvek
