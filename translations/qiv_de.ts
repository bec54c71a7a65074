<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Weniger Spalten</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Rasterspalten</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Mehr Spalten</translation>
    </message>
    <message>
        <source>1 col</source>
        <translation>1 Spalte</translation>
    </message>
    <message>
        <source>%1 cols</source>
        <translation>%1 Spalten</translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>No files waiting to be imported.</source>
        <translation>Keine Dateien warten auf den Import.</translation>
    </message>
    <message>
        <source>Files waiting to be imported: %1</source>
        <translation>Dateien, die auf den Import warten: %1</translation>
    </message>
</context>
<context>
    <name>qiv::pco::AuthHub</name>
    <message>
        <source>This sign-in didn&apos;t start from this copy of QIV, so it was ignored. Click Connect Planning Center again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
