<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ig_NG">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Mba</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ee</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Enyemaka</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mepee</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Chekwaa</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Kwụsị</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tinye</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Mechie</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tọgharịa</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Nwaa ọzọ</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Weghachi ndị mbụ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Leghara ya anya</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>&amp;Mba nye ha niile</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Chekwaa niile</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tụfuo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ee nye ha &amp;niile</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ọ dị mma</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chekwaa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Mechie</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Mechie na-echekwaghị</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Kagbuo</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Gosi nkọwa...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Zoo nkọwa...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ọ dị mma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Enyemaka</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Azụ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mepee</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>M&amp;epee</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Chekwaa</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faịlụ</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Gosi </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>E chebere &apos;%1&apos; ka a ghara ide n&apos;ime ya.
Ị chọrọ ihichapụ ya n&apos;agbanyeghị?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Ì ji n&apos;aka na ị chọrọ ihichapụ &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Ndepụta ebe na akara</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Aha faịlụ:</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folda ọhụrụ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folda dị n&apos;elu</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folda ọ&amp;hụrụ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Wepụ</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Lee n&apos;ime:</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Mepụta folda ọhụrụ</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Ụdị faịlụ:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Chọta folda</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Gosi faịlụ ndị e &amp;zoro ezo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Chekwaa dị ka</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Achọtaghị folda ahụ.
Biko lelee na aha folda ahụ ziri ezi.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Ogwe n&apos;akụkụ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Nlele ndepụta</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Họrọ</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hichapụ</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faịlụ niile (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faịlụ niile (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folda</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Gụgharịa &amp;aha</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Enweghị ike ihichapụ folda ahụ.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folda:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 adịlarị.
Ị chọrọ dochie ya?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>N&apos;ihu</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gaa n&apos;ihu</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gaa na folda dị n&apos;elu</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ebe ndị na-adịbeghị anya</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Laghachi azụ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Gbanwee gaa na nlele nkọwa</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Mepụta folda ọhụrụ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Nlele nkọwa</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Achọtaghị faịlụ ahụ.
Biko lelee na aha faịlụ ahụ ziri ezi.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Gbanwee gaa na nlele ndepụta</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Faịlụ %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Draịvụ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Faịlụ</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Folda faịlụ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kọmputa m</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Ụzọ mkpirisi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Amaghị</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Aha ọzọ</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Ụdị</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Aha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Nha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Ụdị</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Kọmputa m</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Kọmputa</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ụbọchị a gbanwere ya</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Aha faịlụ ezighị ezi</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; cannot be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuation marks.</source>
        <translation>&lt;b&gt;Enweghị ike iji aha &quot;%1&quot;.&lt;/b&gt;&lt;p&gt;Nwaa aha ọzọ, nwere mkpụrụedemede ole na ole ma ọ bụ na-enweghị akara edemede.</translation>
    </message>
    <message>
        <source>&lt;b&gt;The name &quot;%1&quot; can not be used.&lt;/b&gt;&lt;p&gt;Try using another name, with fewer characters or no punctuations marks.</source>
        <translation>&lt;b&gt;Enweghị ike iji aha &quot;%1&quot;.&lt;/b&gt;&lt;p&gt;Nwaa aha ọzọ, nwere mkpụrụedemede ole na ole ma ọ bụ na-enweghị akara edemede.</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>baịtị %1</translation>
    </message>
    <message>
        <source>%1 byte(s)</source>
        <translation>baịtị %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Uhie:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Njupụta:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Ìhè:</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Agba:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Họrọ agba</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Tinye na agba gị</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Acha a&amp;nụnụ:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Were agba site na &amp;ihuenyo</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Cursor nọ na %1, %2
Pịa ESC ịkagbu</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Acha &amp;akwụkwọ:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Agba &amp;ndị bụ isi</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Agba &amp;gị</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Ọwa a&amp;lfa:</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Were agba site na ihuenyo</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor nọ na %1, %2, agba: %3
Pịa ESC ịkagbu</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Bepụ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Detuo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Megharịa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Weghachi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Mado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Họrọ niile</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Bepụ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Detuo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Megharịa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Weghachi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Mado</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hichapụ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Họrọ niile</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Detuo adreesị &amp;njikọ</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Belata</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Bawanye</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Họrọ niile</translation>
    </message>
</context>
<context>
    <name>QInputDialog</name>
    <message>
        <source>Enter a value:</source>
        <translation>Tinye uru:</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Done</source>
        <translation>Emechara</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Enyemaka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Enyemaka</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Ọzọ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kagbuo</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Kwado</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Gaa n&apos;ihu</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Mechaa</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Ọzọ &gt;</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Laghachi azụ</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Azụ</translation>
    </message>
</context>
</TS>
