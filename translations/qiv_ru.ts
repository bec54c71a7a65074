<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>Меньше столбцов</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>Столбцы сетки</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>Больше столбцов</translation>
    </message>
    <message>
        <source>1 col</source>
        <translation>1 стлб.</translation>
    </message>
    <message>
        <source>%1 cols</source>
        <translation>%1 стлб.</translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>No files waiting to be imported.</source>
        <translation>Нет файлов, ожидающих импорта.</translation>
    </message>
    <message>
        <source>Files waiting to be imported: %1</source>
        <translation>Файлов ожидает импорта: %1</translation>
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
