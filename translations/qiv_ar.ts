<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>أعمدة أقل</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>أعمدة الشبكة</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>أعمدة أكثر</translation>
    </message>
    <message>
        <source>1 col</source>
        <translation>عمود واحد</translation>
    </message>
    <message>
        <source>%1 cols</source>
        <translation>%1 أعمدة</translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>No files waiting to be imported.</source>
        <translation>لا توجد ملفات بانتظار الاستيراد.</translation>
    </message>
    <message>
        <source>Files waiting to be imported: %1</source>
        <translation>ملفات بانتظار الاستيراد: %1</translation>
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
