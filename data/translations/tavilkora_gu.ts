<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>આમાં જુઓ:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ફાઇલનું નામ (&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ફાઇલનો પ્રકાર:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>ખોલો (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>સાચવો (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>પસંદ કરો (&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>પાછળ</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>આગળ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ઉપરનું ફોલ્ડર</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>નવું ફોલ્ડર બનાવો</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>યાદી</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>વિગતો</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>નવું ફોલ્ડર (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>કાઢી નાખો (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>નામ બદલો (&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>છુપી ફાઇલો બતાવો (&amp;H)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>નામ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>માપ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>પ્રકાર</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>બદલ્યાની તારીખ</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>પાછું લો (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ફરી કરો (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>કાપો (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>નકલ કરો (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ચોંટાડો (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>બધું પસંદ કરો</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>બરાબર</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>હા (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ના (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>બંધ કરો</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>છોડી દો</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>લાગુ કરો</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>પાછું લો (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ફરી કરો (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>કાપો (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>નકલ કરો (&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>કડીનું સ્થાન નકલ કરો (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ચોંટાડો (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>બધું પસંદ કરો</translation>
    </message>
</context>
<context>
    <name>tavilkora</name>
    <message>
        <source>%1 line ends</source>
        <translation>%1 લીટી-અંત</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>મિશ્ર લીટી-અંત</translation>
    </message>
    <message>
        <source>no settings line</source>
        <translation>સેટિંગ્સની લીટી વગર</translation>
    </message>
    <message>
        <source>a plain text file</source>
        <translation>એક સાદી લખાણ ફાઇલ</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>એક %1 ફાઇલ</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%2 સાથે %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> અને </translation>
    </message>
</context>
<context>
    <name>tavilkora::AboutBox</name>
    <message>
        <source>About</source>
        <translation>વિશે</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>તવિલકોરા</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>આવૃત્તિ</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>પ્રકાશન તારીખ</translation>
    </message>
    <message>
        <source>1.2</source>
        <comment>version number</comment>
        <translation>૧.૨</translation>
    </message>
    <message>
        <source>Jan 18,2001</source>
        <comment>release date</comment>
        <translation>૧૮ જાન્યુઆરી, ૨૦૦૧</translation>
    </message>
</context>
<context>
    <name>tavilkora::DesktopCommands</name>
    <message>
        <source>Copy As &amp;Laid Out</source>
        <translation>ગોઠવણ મુજબ નકલ કરો (&amp;L)</translation>
    </message>
    <message>
        <source>Copies the output pane's selection with the line ends of the layout</source>
        <translation>પરિણામ ભાગમાં પસંદ કરેલું લખાણ ગોઠવણની લીટીઓના અંત સાથે નકલ કરે છે</translation>
    </message>
    <message>
        <source>Print and Export</source>
        <translation>છાપો અને નિકાસ</translation>
    </message>
</context>
<context>
    <name>tavilkora::DocumentSession</name>
    <message>
        <source>No such directory</source>
        <translation>આવું કોઈ ફોલ્ડર નથી</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 સાચવી શકાતી નથી: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 ખોલી શકાતી નથી: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: the font size in its first line is out of range</source>
        <translation>%1 ખોલી શકાતી નથી: તેની પહેલી લીટીમાંનું અક્ષરનું માપ માન્ય મર્યાદાની બહાર છે</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>નામ વગરનું</translation>
    </message>
    <message>
        <source>%1 is written in %2 letters.<byte value="xd" />
<byte value="xd" />
Open it as romanised text, to edit and refresh it with the table of its script? No opens it as it is.</source>
        <translation>%1 %2 અક્ષરોમાં લખાયેલી છે.<byte value="xd" />
<byte value="xd" />
તેને રોમન લખાણ તરીકે ખોલવી છે, જેથી તેની લિપિના કોષ્ટકથી તેમાં ફેરફાર કરી તાજી કરી શકાય? ના કહેતાં તે જેમ છે તેમ ખૂલે છે.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ફાઇલ ખોલો</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>પાછું મેળવો</translation>
    </message>
    <message>
        <source>Text modified. Want to save</source>
        <translation>લખાણ બદલાયું છે. સાચવવું છે?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ફાઇલ સાચવો</translation>
    </message>
    <message>
        <source>%1 is %2. Save writes it in Tavilkora's form (a settings line, CR LF, Windows-1252 or UTF-8).</source>
        <translation>%1 %2 છે. સાચવતાં તે તવિલકોરાના રૂપમાં લખાશે (સેટિંગ્સની લીટી, CR LF, Windows-1252 અથવા UTF-8).</translation>
    </message>
    <message>
        <source>%1 is %2.<byte value="xd" />
<byte value="xd" />
Saving writes it in Tavilkora's own form: a settings line first, CR LF line ends and Windows-1252 (UTF-8 where the text needs it). Other programs may read it differently afterwards.<byte value="xd" />
<byte value="xd" />
Yes writes it in that form, No saves it under a new name instead, Cancel saves nothing.</source>
        <translation>%1 %2 છે.<byte value="xd" />
<byte value="xd" />
સાચવતાં તે તવિલકોરાના પોતાના રૂપમાં લખાશે: પહેલાં સેટિંગ્સની લીટી, CR LF લીટી-અંત અને Windows-1252 (લખાણને જરૂર હોય ત્યાં UTF-8). પછી બીજા પ્રોગ્રામ તેને જુદી રીતે વાંચી શકે.<byte value="xd" />
<byte value="xd" />
હા તેને એ રૂપમાં લખે છે, ના તેને નવા નામે સાચવે છે, રદ કંઈ સાચવતું નથી.</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>ફાઇલ આ રીતે સાચવો</translation>
    </message>
    <message>
        <source>Cannot save %1: it is one of Tavilkora's own files</source>
        <translation>%1 સાચવી શકાતી નથી: તે તવિલકોરાની પોતાની ફાઇલોમાંની એક છે</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 પહેલેથી છે.<byte value="xd" />
શું તમે તેને બદલવા માંગો છો?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since Tavilkora opened or saved it.<byte value="xd" />
<byte value="xd" />
Reload shows the file as it is now and drops the changes made here. Overwrite saves the text here over the other program's changes. Save As keeps both.</source>
        <translation>તવિલકોરાએ %1 ખોલી કે સાચવી ત્યાર પછી બીજા પ્રોગ્રામે તેને બદલી છે.<byte value="xd" />
<byte value="xd" />
ફરી લાવો ફાઇલને અત્યારે જેવી છે તેવી બતાવે છે અને અહીં કરેલા ફેરફાર છોડી દે છે. ઉપર લખો અહીંનું લખાણ બીજા પ્રોગ્રામના ફેરફારો પર સાચવે છે. આ રીતે સાચવો બંને રાખે છે.</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>ફાઇલ બદલાઈ છે</translation>
    </message>
    <message>
        <source>Autosave is off: %1</source>
        <translation>આપમેળે સાચવવું બંધ છે: %1</translation>
    </message>
    <message>
        <source>Not autosaved: %1</source>
        <translation>આપમેળે સચવાયું નથી: %1</translation>
    </message>
    <message>
        <source>File (*.txt)</source>
        <translation>ફાઇલ (*.txt)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Editor</name>
    <message>
        <source>Load Gopika fonts</source>
        <translation>Gopika ફોન્ટ લાવો</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>ફોન્ટ નથી</translation>
    </message>
    <message>
        <source>Needs Gopika Fonts</source>
        <translation>Gopika ફોન્ટ જોઈએ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ભૂલ</translation>
    </message>
    <message>
        <source>Cannot read the script table </source>
        <translation>લિપિ કોષ્ટક વાંચી શકાતું નથી: </translation>
    </message>
    <message>
        <source>This document is written in %1, which is not installed: it shows in %2.</source>
        <translation>આ દસ્તાવેજ %1માં લખાયેલો છે, જે ઇન્સ્ટોલ કરેલું નથી: તે %2માં દેખાય છે.</translation>
    </message>
    <message>
        <source>Refresh stopped: the output ends where Esc stopped it</source>
        <translation>તાજું કરવું અટક્યું: Esc જ્યાં અટકાવ્યું ત્યાં પરિણામ પૂરું થાય છે</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>લખાયું નથી: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Missing </source>
        <translation>ખૂટે છે: </translation>
    </message>
</context>
<context>
    <name>tavilkora::EditorSuggestions</name>
    <message>
        <source>S&amp;uggestions</source>
        <translation>સૂચનો (&amp;U)</translation>
    </message>
    <message>
        <source>A list of words under the word being typed</source>
        <translation>લખાતા શબ્દની નીચે શબ્દોની યાદી</translation>
    </message>
    <message>
        <source>&amp;Correct As I Type</source>
        <translation>લખતાં લખતાં સુધારો (&amp;C)</translation>
    </message>
    <message>
        <source>At a blank, a casual spelling becomes the listed word it most likely means</source>
        <translation>ખાલી જગ્યા આવતાં, ઢીલી જોડણી યાદીના એ શબ્દમાં બદલાય છે જે તેનો સૌથી સંભવિત અર્થ છે</translation>
    </message>
    <message>
        <source>Check S&amp;pelling</source>
        <translation>જોડણી તપાસો (&amp;P)</translation>
    </message>
    <message>
        <source>Words of the output in no word list are underlined</source>
        <translation>પરિણામના જે શબ્દો કોઈ યાદીમાં નથી તેની નીચે લીટી દોરાય છે</translation>
    </message>
    <message>
        <source>&amp;Forget Remembered Words</source>
        <translation>યાદ રાખેલા શબ્દો ભૂલી જાઓ (&amp;F)</translation>
    </message>
    <message>
        <source>The words taken from the suggestions or typed exactly are no longer ranked first</source>
        <translation>સૂચનોમાંથી લીધેલા કે બરાબર લખેલા શબ્દો હવે પહેલા ક્રમે નથી આવતા</translation>
    </message>
    <message>
        <source>The remembered words are forgotten</source>
        <translation>યાદ રાખેલા શબ્દો ભૂલી જવાયા</translation>
    </message>
    <message>
        <source>The words cannot be remembered: %1</source>
        <translation>શબ્દો યાદ રાખી શકાતા નથી: %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... અને બીજા %1</translation>
    </message>
    <message>
        <source>Some letters of these words are not written:</source>
        <translation>આ શબ્દોના કેટલાક અક્ષર લખાયા નથી:</translation>
    </message>
</context>
<context>
    <name>tavilkora::ExportCommands</name>
    <message>
        <source>Cannot export to %1: it is the open document's own file</source>
        <translation>%1માં નિકાસ થઈ શકતી નથી: તે ખુલ્લા દસ્તાવેજની પોતાની ફાઇલ છે</translation>
    </message>
    <message>
        <source>Exported to </source>
        <translation>નિકાસ થઈ: </translation>
    </message>
    <message>
        <source>Cannot export to %1: the folder %2 does not exist</source>
        <translation>%1માં નિકાસ થઈ શકતી નથી: ફોલ્ડર %2 નથી</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>%1માં નિકાસ થઈ શકતી નથી: %2</translation>
    </message>
    <message>
        <source>Export as Unicode Text</source>
        <translation>યુનિકોડ લખાણ તરીકે નિકાસ</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>લખાણ ફાઇલો (*.txt)</translation>
    </message>
    <message>
        <source>Export as Unicode Web Page</source>
        <translation>યુનિકોડ વેબ પાના તરીકે નિકાસ</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>વેબ પાનાં (*.html *.htm)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF તરીકે નિકાસ</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ફાઇલો (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Find</name>
    <message>
        <source>Search string</source>
        <translation>શોધવાનું લખાણ</translation>
    </message>
</context>
<context>
    <name>tavilkora::HelpWindow</name>
    <message>
        <source>General Notes</source>
        <translation>સામાન્ય નોંધ</translation>
    </message>
    <message>
        <source>Consonants</source>
        <translation>વ્યંજન</translation>
    </message>
    <message>
        <source>Vowels</source>
        <translation>સ્વર</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>ખાસ ચિહ્નો</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>ઉદાહરણો</translation>
    </message>
    <message>
        <source>the file is too short to be a bitmap</source>
        <translation>ફાઇલ બિટમેપ હોવા માટે બહુ ટૂંકી છે</translation>
    </message>
    <message>
        <source>the bitmap's header gives a negative width</source>
        <translation>બિટમેપનું મથાળું ઋણ પહોળાઈ બતાવે છે</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>મદદ</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>મદદનું પાનું</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>કોષ્ટક</translation>
    </message>
    <message>
        <source>General</source>
        <translation>સામાન્ય</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>ખાસ</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>મદદ છાપો</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>પૂરું</translation>
    </message>
    <message>
        <source>Gives:</source>
        <translation>પરિણામ:</translation>
    </message>
    <message>
        <source>Cannot show the help page %1: %2</source>
        <translation>મદદનું પાનું %1 બતાવી શકાતું નથી: %2</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>તવિલકોરા</translation>
    </message>
    <message>
        <source>The examples cannot be shown in their script: %1</source>
        <translation>ઉદાહરણો તેમની લિપિમાં બતાવી શકાતાં નથી: %1</translation>
    </message>
    <message>
        <source>it is not a bitmap Tavilkora can read (%1)</source>
        <translation>તે એવો બિટમેપ નથી જે તવિલકોરા વાંચી શકે (%1)</translation>
    </message>
    <message>
        <source>Print the following file<byte value="xd" />
Using your browser<byte value="xd" />
<byte value="xd" />
</source>
        <translation>નીચેની ફાઇલ<byte value="xd" />
તમારા બ્રાઉઝરથી છાપો<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
</context>
<context>
    <name>tavilkora::MainWindow</name>
    <message>
        <source>Tavilkora</source>
        <translation>તવિલકોરા</translation>
    </message>
    <message>
        <source> Fonts       </source>
        <translation> ફોન્ટ </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>માપ</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>જમણે સરખું</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM લખો</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>શબ્દો</translation>
    </message>
    <message>
        <source>  Wait</source>
        <translation>  રાહ જુઓ</translation>
    </message>
    <message>
        <source>Script table</source>
        <translation>લિપિ કોષ્ટક</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>અક્ષરનું માપ</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>પ્રવૃત્તિ</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>શબ્દ સંખ્યા</translation>
    </message>
    <message>
        <source>Romanised text</source>
        <translation>રોમન લિપિમાં લખાણ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>પરિણામ</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>રાહ જુઓ</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>ભાગ</translation>
    </message>
    <message>
        <source>Type romanised text here; Refresh (F5) writes it in the script</source>
        <translation>અહીં રોમન લિપિમાં લખો; તાજું કરો (F5) તેને લિપિમાં લખે છે</translation>
    </message>
    <message>
        <source>The text in the script, laid out in lines and pages</source>
        <translation>લિપિમાં લખાણ, લીટીઓ અને પાનાંમાં ગોઠવેલું</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ફાઇલ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>નવું (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>ફાઇલ ખોલો (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>ફાઇલ સાચવો (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save File &amp;As</source>
        <translation>ફાઇલ આ રીતે સાચવો (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>છાપો (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>નિકાસ (&amp;E)</translation>
    </message>
    <message>
        <source>Unicode &amp;Text...</source>
        <translation>યુનિકોડ લખાણ... (&amp;T)</translation>
    </message>
    <message>
        <source>Unicode &amp;Web Page...</source>
        <translation>યુનિકોડ વેબ પાનું... (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;PDF...</source>
        <translation>PDF... (&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>બહાર નીકળો (&amp;X)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ફેરફાર</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>પાછું લો (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ફરી કરો (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>કાપો (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>નકલ કરો (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ચોંટાડો (&amp;P)</translation>
    </message>
    <message>
        <source>Paste as R&amp;omanised</source>
        <translation>રોમન લિપિમાં ચોંટાડો (&amp;O)</translation>
    </message>
    <message>
        <source>Pastes Indic text as the romanised text of a table of its script</source>
        <translation>ભારતીય લિપિનું લખાણ તેની લિપિના કોષ્ટકના રોમન લખાણ તરીકે ચોંટાડે છે</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>બધું પસંદ કરો (&amp;A)</translation>
    </message>
    <message>
        <source>Copy All as &amp;Unicode</source>
        <translation>બધું યુનિકોડમાં નકલ કરો (&amp;U)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>શોધો</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>આગળ શોધો</translation>
    </message>
    <message>
        <source>Line Break</source>
        <translation>લીટી તોડો</translation>
    </message>
    <message>
        <source>New Para</source>
        <translation>નવો ફકરો</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>નવું પાનું</translation>
    </message>
    <message>
        <source>Upper/Lower</source>
        <translation>મોટા/નાના અક્ષર</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>તાજું કરો</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>બદલો</translation>
    </message>
    <message>
        <source>&amp;ToggleView</source>
        <translation>દૃશ્ય બદલો (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>તાજું કરો (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>પાનાની ગોઠવણ (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>દેખાવ (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>બાજુ બાજુમાં (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Live Preview</source>
        <translation>તરત પૂર્વદર્શન (&amp;L)</translation>
    </message>
    <message>
        <source>The output follows the typing after a short pause</source>
        <translation>ટૂંકા વિરામ પછી પરિણામ લખાણની સાથે ચાલે છે</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>મદદ (&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>મદદ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>વિશે</translation>
    </message>
    <message>
        <source>Refreshing (Esc stops)</source>
        <translation>તાજું થાય છે (Esc અટકાવે)</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>તાજું કરવાની પ્રગતિ</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputCommands</name>
    <message>
        <source>Cannot print on %1: %2</source>
        <translation>%1 પર છાપી શકાતું નથી: %2</translation>
    </message>
    <message>
        <source>Cannot write the HTML page to %1: %2</source>
        <translation>HTML પાનું %1માં લખી શકાતું નથી: %2</translation>
    </message>
    <message>
        <source>it is the open document's own file</source>
        <translation>તે ખુલ્લા દસ્તાવેજની પોતાની ફાઇલ છે</translation>
    </message>
    <message>
        <source>it is one of Tavilkora's own files</source>
        <translation>તે તવિલકોરાની પોતાની ફાઇલોમાંની એક છે</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 પહેલેથી છે.<byte value="xd" />
શું તમે તેને બદલવા માંગો છો?</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM લખો</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>PDF નિકાસ કરો... (&amp;P)</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputZoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>મોટું કરો (&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>નાનું કરો (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fit Page Width</source>
        <translation>પાનાની પહોળાઈ જેટલું (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>મૂળ માપ (&amp;A)</translation>
    </message>
    <message>
        <source>The size of the text in the output pane; the pages stay as they are</source>
        <translation>પરિણામ ભાગમાં લખાણનું માપ; પાનાં જેમ છે તેમ રહે છે</translation>
    </message>
</context>
<context>
    <name>tavilkora::PageSetupDialog</name>
    <message>
        <source>Page Parameters</source>
        <translation>પાનાની ગોઠવણ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>પહોળાઈ</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ઊંચાઈ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>હાંસિયા</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ઉપર</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ડાબે</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>જમણે</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>નીચે</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>અંદર ખસેડ</translation>
    </message>
    <message>
        <source>Page width in inches</source>
        <translation>પાનાની પહોળાઈ ઇંચમાં</translation>
    </message>
    <message>
        <source>Page height in inches</source>
        <translation>પાનાની ઊંચાઈ ઇંચમાં</translation>
    </message>
    <message>
        <source>Top margin in inches</source>
        <translation>ઉપરનો હાંસિયો ઇંચમાં</translation>
    </message>
    <message>
        <source>Left margin in inches</source>
        <translation>ડાબો હાંસિયો ઇંચમાં</translation>
    </message>
    <message>
        <source>Right margin in inches</source>
        <translation>જમણો હાંસિયો ઇંચમાં</translation>
    </message>
    <message>
        <source>Bottom margin in inches</source>
        <translation>નીચેનો હાંસિયો ઇંચમાં</translation>
    </message>
    <message>
        <source>Paragraph indent in inches</source>
        <translation>ફકરાની શરૂઆતનું અંતર ઇંચમાં</translation>
    </message>
    <message>
        <source>Page Layout Parameters</source>
        <translation>પાનાની ગોઠવણના માપ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>પૂરું</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>પાનાનું માપ</translation>
    </message>
    <message>
        <source>Sets the page width and height</source>
        <translation>પાનાની પહોળાઈ અને ઊંચાઈ નક્કી કરે છે</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>બીજું</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>લેટર</translation>
    </message>
    <message>
        <source>7 x 9 in</source>
        <translation>૭ x ૯ ઇંચ</translation>
    </message>
</context>
<context>
    <name>tavilkora::PaneFind</name>
    <message>
        <source>Ignore &amp;Case</source>
        <translation>મોટા-નાના અક્ષરનો ભેદ અવગણો (&amp;C)</translation>
    </message>
    <message>
        <source>Find in the input pane matches upper and lower case alike</source>
        <translation>રોમન લખાણના ભાગમાં શોધતી વખતે મોટા અને નાના અક્ષર સરખા ગણાય છે</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>મળ્યું નહીં: %1</translation>
    </message>
</context>
<context>
    <name>tavilkora::PrintPreview</name>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>છાપતાં પહેલાં જુઓ... (&amp;V)</translation>
    </message>
    <message>
        <source>The pages as Print would print them</source>
        <translation>છાપો જે રીતે છાપશે તે રીતે પાનાં</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>છાપતાં પહેલાં જુઓ</translation>
    </message>
</context>
<context>
    <name>tavilkora::QtDialogs</name>
    <message>
        <source>&amp;Reload</source>
        <translation>ફરી લાવો (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>ઉપર લખો (&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>આ રીતે સાચવો... (&amp;A)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Refresh</name>
    <message>
        <source>Incomplete tag 1</source>
        <translation>અધૂરો ટૅગ 1</translation>
    </message>
</context>
<context>
    <name>tavilkora::RomanisedPaste</name>
    <message>
        <source>The pasted text is in %1: the table is now %2</source>
        <translation>ચોંટાડેલું લખાણ %1માં છે: હવે કોષ્ટક %2 છે</translation>
    </message>
    <message>
        <source>The pasted text is in %1, which no installed table writes: it is kept between ## as it is</source>
        <translation>ચોંટાડેલું લખાણ %1માં છે, જે કોઈ ઇન્સ્ટોલ કરેલું કોષ્ટક લખતું નથી: તે ## વચ્ચે જેમ છે તેમ રાખ્યું છે</translation>
    </message>
    <message>
        <source>Pasted as it is: %1</source>
        <translation>જેમ છે તેમ ચોંટાડ્યું: %1</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; અને બીજા %1</translation>
    </message>
    <message>
        <source>1 part of the pasted text is kept between ##: %1</source>
        <translation>ચોંટાડેલા લખાણનો 1 ભાગ ## વચ્ચે રાખ્યો છે: %1</translation>
    </message>
    <message>
        <source>%1 parts of the pasted text are kept between ##: %2</source>
        <translation>ચોંટાડેલા લખાણના %1 ભાગ ## વચ્ચે રાખ્યા છે: %2</translation>
    </message>
</context>
<context>
    <name>tavilkora::SpellMarks</name>
    <message>
        <source>Add to Dictionary</source>
        <translation>શબ્દકોશમાં ઉમેરો</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>અવગણો</translation>
    </message>
</context>
<context>
    <name>tavilkora::UiLanguage</name>
    <message>
        <source>&amp;Language</source>
        <translation>ભાષા (&amp;L)</translation>
    </message>
    <message>
        <source>The window shows the language you chose from the next start</source>
        <translation>તમે પસંદ કરેલી ભાષા આવતી વખતે શરૂ કરતાં દેખાશે</translation>
    </message>
    <message>
        <source>Cannot keep the language you chose in %1</source>
        <translation>તમે પસંદ કરેલી ભાષા %1માં રાખી શકાતી નથી</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>સિસ્ટમની ભાષા (&amp;S)</translation>
    </message>
</context>
<context>
    <name>tavilkora::UnicodeOutput</name>
    <message>
        <source>The font %1 has no Unicode data (fonts/%1.manifest.tsv)</source>
        <translation>ફોન્ટ %1 પાસે યુનિકોડ માહિતી નથી (fonts/%1.manifest.tsv)</translation>
    </message>
    <message>
        <source>No Unicode for these codes of the font %1, written as �: %2</source>
        <translation>ફોન્ટ %1ના આ કોડ માટે યુનિકોડ નથી, � તરીકે લખ્યા: %2</translation>
    </message>
</context>
</TS>
