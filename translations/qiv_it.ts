<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Meno colonne</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Colonne della griglia</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Più colonne</translation>
    </message>
    <message>
        <source>1 col</source>
        <translation>1 col.</translation>
    </message>
    <message>
        <source>%1 cols</source>
        <translation>%1 col.</translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>No files waiting to be imported.</source>
        <translation>Nessun file in attesa di importazione.</translation>
    </message>
    <message>
        <source>Files waiting to be imported: %1</source>
        <translation>File in attesa di importazione: %1</translation>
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
