<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="yo_NG">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Rárá</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Bẹ́ẹ̀ ni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ṣí i</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Fi pamọ́</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dá a dúró</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Lò ó</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pa á dé</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Dá a padà</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tún gbìyànjú</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Dá àwọn ààtò àkọ́kọ́ padà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Fojú fò ó</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>&amp;Rárá fún gbogbo rẹ̀</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Fi gbogbo rẹ̀ pamọ́</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Jù ú sílẹ̀</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Bẹ́ẹ̀ ni fún &amp;gbogbo rẹ̀</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ó dáa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Fi pamọ́</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Pa á dé</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Pa á dé láì fi pamọ́</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>F&amp;agilé</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Fi àlàyé hàn...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Fi àlàyé pamọ́...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ó dáa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Padà</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ṣí i</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ṣ&amp;í i</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Fi pamọ́</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Àwọn fáìlì</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Fi hàn </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>A ti dáàbò bo &apos;%1&apos; kí a má kọ sí i.
Ṣé kí a pa á rẹ́ bẹ́ẹ̀?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ṣé ó dá ọ lójú pé kí a pa &apos;%1&apos; rẹ́?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Àkójọ àwọn ibi àti àmì ìwé</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Orúkọ fáìlì:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Fódà tuntun</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Fódà òkè</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Fódà &amp;tuntun</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Yọ ọ́ kúrò</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Wò nínú:</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ṣẹ̀dá fódà tuntun</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Irú fáìlì:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Wá fódà</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Fi àwọn fáìlì tí a &amp;fi pamọ́ hàn</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Fi pamọ́ bí</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
A kò rí fódà náà.
Jọ̀wọ́ ṣàyẹ̀wò pé orúkọ fódà náà tọ̀nà.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Pẹpẹ ẹ̀gbẹ́</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Ìwò àkójọ</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Yàn án</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Pa á &amp;rẹ́</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Gbogbo fáìlì (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Gbogbo fáìlì (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Àwọn fódà</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Tún &amp;orúkọ ṣe</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>A kò lè pa fódà náà rẹ́.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Fódà:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ti wà tẹ́lẹ̀.
Ṣé kí a fi òmíràn rọ́pò rẹ̀?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Síwájú</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Lọ síwájú</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Lọ sí fódà òkè</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Àwọn ibi àìpẹ́</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Padà sẹ́yìn</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Yí padà sí ìwò àlàyé</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ṣẹ̀dá fódà tuntun</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Ìwò àlàyé</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
A kò rí fáìlì náà.
Jọ̀wọ́ ṣàyẹ̀wò pé orúkọ fáìlì náà tọ̀nà.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Yí padà sí ìwò àkójọ</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fáìlì %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Díráìfù</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fáìlì</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Fódà fáìlì</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Fódà</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kọ̀mpútà mi</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Ọ̀nà àbùjá</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>A kò mọ̀ ọ́n</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Orúkọ mìíràn</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Irú</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Orúkọ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ìtóbi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Irú</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kọ̀mpútà mi</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kọ̀mpútà</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ọjọ́ tí a yí i padà</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Orúkọ fáìlì kò tọ̀nà</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;A kò lè lo orúkọ náà &quot;%1&quot;.&lt;/b&gt;&lt;p&gt;Gbìyànjú orúkọ mìíràn, tí lẹ́tà rẹ̀ kéré tàbí tí kò ní àmì ìdánudúró.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;A kò lè lo orúkọ náà &quot;%1&quot;.&lt;/b&gt;&lt;p&gt;Gbìyànjú orúkọ mìíràn, tí lẹ́tà rẹ̀ kéré tàbí tí kò ní àmì ìdánudúró.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>báìtì %1</translation>
    </message>
    <message>
        <source>%1 byte(s)</source>
        <translation>báìtì %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Red:</source>
        <translation>Pu&amp;pa:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>Ìkún &amp;àwọ̀:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Ìmọ́&amp;lẹ̀:</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Ì&amp;rí àwọ̀:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Yan àwọ̀</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Fi kún àwọn àwọ̀ &amp;tìrẹ</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Búl&amp;úù:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Mú àwọ̀ láti orí &amp;ìbòjú</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Atọ́ka wà ní %1, %2
Tẹ ESC láti fagilé</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Àwọ̀ &amp;ewé:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Àwọn àwọ̀ &amp;ìpìlẹ̀</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Àwọn àwọ̀ &amp;tìrẹ</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Ọ̀nà a&amp;lfa:</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Mú àwọ̀ láti orí ìbòjú</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Atọ́ka wà ní %1, %2, àwọ̀: %3
Tẹ ESC láti fagilé</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gé e</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Ṣẹ̀&amp;dà</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ṣe é &amp;padà</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ṣẹ́ ẹ padà &amp;sẹ́yìn</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lẹ̀ ẹ́</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Yan gbogbo rẹ̀</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gé e</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Ṣẹ̀&amp;dà</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ṣe é &amp;padà</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ṣẹ́ ẹ padà &amp;sẹ́yìn</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lẹ̀ ẹ́</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Pa á rẹ́</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Yan gbogbo rẹ̀</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Ṣẹ̀dà àdírẹ́sì &amp;ìjápọ̀</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>Step &amp;down</source>
        <translation>Dín &amp;in kù</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Fi kún un</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Yan gbogbo rẹ̀</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Tẹ iye kan:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Done</source>
        <translation>Ó ti parí</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ìrànlọ́wọ́</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ì&amp;rànlọ́wọ́</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Tókàn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Fagilé</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Fìdí rẹ̀ múlẹ̀</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tẹ̀síwájú</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Parí</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Tókàn &gt;</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Padà sẹ́yìn</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Padà</translation>
    </message>
</context>
</TS>
