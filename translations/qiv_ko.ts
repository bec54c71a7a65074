<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>qiv::ColumnCountPill</name>
    <message>
        <source>Fewer columns</source>
        <translation>열 줄이기</translation>
    </message>
    <message>
        <source>Grid columns</source>
        <translation>그리드 열</translation>
    </message>
    <message>
        <source>More columns</source>
        <translation>열 늘리기</translation>
    </message>
    <message>
        <source>1 col</source>
        <translation>1열</translation>
    </message>
    <message>
        <source>%1 cols</source>
        <translation>%1열</translation>
    </message>
</context>
<context>
    <name>qiv::ShellWindow</name>
    <message>
        <source>No files waiting to be imported.</source>
        <translation>가져오기를 기다리는 파일이 없습니다.</translation>
    </message>
    <message>
        <source>Files waiting to be imported: %1</source>
        <translation>가져오기를 기다리는 파일: %1</translation>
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
