<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha_NG">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;A&apos;a</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;I</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Taimako</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buɗe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Dakatar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aiwatar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Rufe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sake saiti</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Sake gwadawa</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Mayar da na asali</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ƙyale</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>&amp;A&apos;a ga duka</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Ajiye duka</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Watsar</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>I ga &amp;duka</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;To</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ajiye</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Rufe</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Rufe ba tare da ajiyewa ba</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Soke</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Nuna bayani...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ɓoye bayani...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Taimako</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Baya</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buɗe</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Buɗe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Ajiye</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fayiloli</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Nuna </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>An kare &apos;%1&apos; daga rubutu.
Kana so ka share shi duk da haka?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ka tabbata kana so ka share &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Jerin wurare da alamomi</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Sunan fayil:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Sabon foldar</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Foldar na sama</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Sabon foldar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Cire</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Duba cikin:</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Ƙirƙiri sabon foldar</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Irin fayil:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Nemo foldar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Nuna fayilolin da aka &amp;ɓoye</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Ajiye a matsayin</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ba a sami foldar ba.
Don Allah ka tabbatar sunan foldar daidai ne.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Sandar gefe</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Duban jeri</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Zaɓa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Share</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Duk fayiloli (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Duk fayiloli (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Foldoji</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Sake &amp;suna</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Ba a iya share foldar ba.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Foldar:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya riga ya kasance.
Kana so ka maye gurbinsa?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Gaba</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Je gaba</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Je foldar na sama</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Wuraren kwanan nan</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Koma baya</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Canza zuwa duban bayani</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Ƙirƙiri sabon foldar</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Duban bayani</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ba a sami fayil ɗin ba.
Don Allah ka tabbatar sunan fayil daidai ne.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Canza zuwa duban jeri</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fayil na %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Faifai</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fayil</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Foldar fayil</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Foldar</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kwamfutata</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Gajeriyar hanya</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ba a sani ba</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Wani suna</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Iri</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Suna</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Girma</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Nau&apos;i</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kwamfutata</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kwamfuta</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ranar canji</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Sunan fayil bai dace ba</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Ba za a iya amfani da sunan &quot;%1&quot; ba.&lt;/b&gt;&lt;p&gt;Gwada wani suna, mai ƙarancin haruffa ko babu alamomin rubutu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;Ba za a iya amfani da sunan &quot;%1&quot; ba.&lt;/b&gt;&lt;p&gt;Gwada wani suna, mai ƙarancin haruffa ko babu alamomin rubutu.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>baiti %1</translation>
    </message>
    <message>
        <source>%1 byte(s)</source>
        <translation>baiti %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Ja:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Cikar launi:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Haske:</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Launi:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Zaɓi launi</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ƙara cikin launukanka</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Shu&amp;ɗi:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Ɗauki launi daga &amp;allo</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Kibiya tana %1, %2
Danna ESC don sokewa</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Kore:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Launuka na &amp;asali</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Launuka&amp;nka</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Tashar a&amp;lfa:</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Ɗauki launi daga allo</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Kibiya tana %1, %2, launi: %3
Danna ESC don sokewa</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Yanke</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kwafi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Maimaita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ma&amp;yar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Liƙa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaɓi duka</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Yanke</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kwafi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Maimaita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ma&amp;yar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Liƙa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaɓi duka</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kwafi adireshin &amp;mahaɗi</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Rage</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>Ƙ&amp;ara</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Zaɓi duka</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Shigar da ƙima:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Done</source>
        <translation>An gama</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Taimako</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Taimako</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Na &amp;gaba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Tabbatar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Ci gaba</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Gama</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>Na &amp;gaba &gt;</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Koma baya</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Baya</translation>
    </message>
</context>
</TS>
