<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Menos columnas</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Columnas de la cuadrícula</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Más columnas</translation>
    </message>
    <message>
        <source>1 col</source>
        <translation>1 col.</translation>
    </message>
    <message>
        <source>%1 cols</source>
        <translation>%1 cols.</translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>No files waiting to be imported.</source>
        <translation>No hay archivos pendientes de importar.</translation>
    </message>
    <message>
        <source>Files waiting to be imported: %1</source>
        <translation>Archivos pendientes de importar: %1</translation>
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
