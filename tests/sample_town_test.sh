#!/usr/bin/env bash
# The sample town as other programs read it, and as the build puts it beside the program.
set -euo pipefail
maker=$1 sample=$2 installer=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "failed in line $LINENO"' ERR
cd "$work"

"$maker" again
diff -r --exclude=Hilfe.rtf again "$sample"

[[ $(ogrinfo -ro -q "$sample" | wc -l) == 9 ]]
[[ $(ogrinfo -ro -so -al "$sample/Wasser.shp") == *'(0.000000, 0.000000) - (1900.000000, 1185.000000)'* ]]
ogr2ogr -f CSV -lco STRING_QUOTING=IF_NEEDED houses.csv "$sample/Tabelle.shp"
[[ $(head -1 houses.csv | cut -d, -f2,16,27,37-39,42,46-) == Belast,GebartAend,Id,SonstAmt1,SonstAmt2,SpaetEig,VorhEig,XWert,YWert ]]

# The search table holds the register's houses, in their order.
ogr2ogr -f CSV -lco STRING_QUOTING=IF_NEEDED -lco SEPARATOR=TAB -select Id,Nachname,Untergr1,GebartAend \
    register.csv "$sample/Tabelle.shp"
mdb-export -Q -H -d '\t' "$sample/Suchtabelle.mdb" Tabelle | cut -f1,4,7,23 >search.csv
tail -n +2 register.csv | tr -d '"' | cmp - search.csv
[[ $(wc -l <search.csv) == 2200 && $(head -1 search.csv | cut -f1) == 435 ]]

# A later build renews its own files and leaves the user's data sets alone.
install() { cmake -DFROM="$work/again" -DTO="$work/bin" -DLEDGER="$work/ledger" -P "$installer"; }
cp "$sample/Hilfe.rtf" again
install
diff -r again bin
rm bin/Grundstuecksgrenze.*
install
diff -r again bin
echo mine >bin/Tabelle.dbf
rm bin/Wasser.*
echo mine >bin/WASSER.SHP
"$maker" again 100
install
[[ $(cat bin/Tabelle.dbf) == mine && ! -e bin/Wasser.shp ]]
cmp bin/Tabelle.shp "$sample/Tabelle.shp"
cmp bin/Suchtabelle.mdb again/Suchtabelle.mdb

# Beside a town of the user's, a missing data set stays missing, but for the program's own.
rm bin/Grundstuecksgrenze.* bin/Zeiche.* bin/Hilfe.rtf
install
[[ ! -e bin/Grundstuecksgrenze.shp && ! -e bin/Grundstuecksgrenze.dbf ]]
cmp bin/Zeiche.shp again/Zeiche.shp
cmp bin/Hilfe.rtf again/Hilfe.rtf
