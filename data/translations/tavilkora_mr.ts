<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mr">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>येथे पहा:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फाइलचे नाव (&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फाइलचा प्रकार:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>उघडा (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>जतन करा (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>निवडा (&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>मागे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>पुढे</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>वरचे फोल्डर</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नवीन फोल्डर बनवा</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>यादी</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>तपशील</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नवीन फोल्डर (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>काढून टाका (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाव बदला (&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>लपवलेल्या फाइली दाखवा (&amp;H)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाव</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>प्रकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>बदलल्याचा दिनांक</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रत करा (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>काढून टाका</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक आहे</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करा</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>होय (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नाही (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करा</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>सोडून द्या</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करा</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रत करा (&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>दुव्याचा पत्ता प्रत करा (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>काढून टाका</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सर्व निवडा</translation>
    </message>
</context>
<context>
    <name>tavilkora</name>
    <message>
        <source>%1 line ends</source>
        <translation>%1 ओळ-शेवट</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>मिश्र ओळ-शेवट</translation>
    </message>
    <message>
        <source>no settings line</source>
        <translation>सेटिंगच्या ओळीशिवाय</translation>
    </message>
    <message>
        <source>a plain text file</source>
        <translation>एक साधी मजकूर फाइल</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>एक %1 फाइल</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%2 असलेली %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> आणि </translation>
    </message>
</context>
<context>
    <name>tavilkora::AboutBox</name>
    <message>
        <source>About</source>
        <translation>माहिती</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>तविलकोरा</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>आवृत्ती</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>प्रकाशन दिनांक</translation>
    </message>
    <message>
        <source>1.2</source>
        <comment>version number</comment>
        <translation>१.२</translation>
    </message>
    <message>
        <source>Jan 18,2001</source>
        <comment>release date</comment>
        <translation>१८ जानेवारी, २००१</translation>
    </message>
</context>
<context>
    <name>tavilkora::DesktopCommands</name>
    <message>
        <source>Copy As &amp;Laid Out</source>
        <translation>मांडणीप्रमाणे प्रत करा (&amp;L)</translation>
    </message>
    <message>
        <source>Copies the output pane's selection with the line ends of the layout</source>
        <translation>निकाल पटातील निवडलेला मजकूर मांडणीच्या ओळ-शेवटांसह प्रत करते</translation>
    </message>
    <message>
        <source>Print and Export</source>
        <translation>छापा आणि निर्यात</translation>
    </message>
</context>
<context>
    <name>tavilkora::DocumentSession</name>
    <message>
        <source>No such directory</source>
        <translation>असे कोणतेही फोल्डर नाही</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 जतन करता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 उघडता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: the font size in its first line is out of range</source>
        <translation>%1 उघडता येत नाही: तिच्या पहिल्या ओळीतील अक्षरांचा आकार मर्यादेबाहेर आहे</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>निनावी</translation>
    </message>
    <message>
        <source>%1 is written in %2 letters.<byte value="xd" />
<byte value="xd" />
Open it as romanised text, to edit and refresh it with the table of its script? No opens it as it is.</source>
        <translation>%1 %2 अक्षरांत लिहिली आहे.<byte value="xd" />
<byte value="xd" />
ती रोमन मजकूर म्हणून उघडायची का, म्हणजे तिच्या लिपीच्या तक्त्याने ती संपादित करून ताजी करता येईल? नाही निवडल्यास ती जशी आहे तशी उघडते.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फाइल उघडा</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>परत मिळवा</translation>
    </message>
    <message>
        <source>Text modified. Want to save</source>
        <translation>मजकूर बदलला आहे. जतन करायचा?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>जतन करा</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>फाइल जतन करा</translation>
    </message>
    <message>
        <source>%1 is %2. Save writes it in Tavilkora's form (a settings line, CR LF, Windows-1252 or UTF-8).</source>
        <translation>%1 %2 आहे. जतन केल्यावर ती तविलकोराच्या स्वरूपात लिहिली जाईल (सेटिंगची ओळ, CR LF, Windows-1252 किंवा UTF-8).</translation>
    </message>
    <message>
        <source>%1 is %2.<byte value="xd" />
<byte value="xd" />
Saving writes it in Tavilkora's own form: a settings line first, CR LF line ends and Windows-1252 (UTF-8 where the text needs it). Other programs may read it differently afterwards.<byte value="xd" />
<byte value="xd" />
Yes writes it in that form, No saves it under a new name instead, Cancel saves nothing.</source>
        <translation>%1 %2 आहे.<byte value="xd" />
<byte value="xd" />
जतन केल्यावर ती तविलकोराच्या स्वतःच्या स्वरूपात लिहिली जाईल: आधी सेटिंगची ओळ, CR LF ओळ-शेवट आणि Windows-1252 (मजकुराला गरज असेल तिथे UTF-8). त्यानंतर इतर प्रोग्राम ती वेगळ्या प्रकारे वाचू शकतात.<byte value="xd" />
<byte value="xd" />
होय ती त्या स्वरूपात लिहिते, नाही ती नव्या नावाने जतन करते, रद्द काहीही जतन करत नाही.</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>फाइल या नावाने जतन करा</translation>
    </message>
    <message>
        <source>Cannot save %1: it is one of Tavilkora's own files</source>
        <translation>%1 जतन करता येत नाही: ती तविलकोराच्या स्वतःच्या फाइलींपैकी एक आहे</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 आधीच अस्तित्वात आहे.<byte value="xd" />
तुम्हाला ती बदलायची आहे का?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since Tavilkora opened or saved it.<byte value="xd" />
<byte value="xd" />
Reload shows the file as it is now and drops the changes made here. Overwrite saves the text here over the other program's changes. Save As keeps both.</source>
        <translation>तविलकोराने %1 उघडल्यानंतर किंवा जतन केल्यानंतर दुसऱ्या प्रोग्रामने ती बदलली आहे.<byte value="xd" />
<byte value="xd" />
पुन्हा लोड करा फाइल आता जशी आहे तशी दाखवते आणि इथे केलेले बदल सोडून देते. वर लिहा इथला मजकूर दुसऱ्या प्रोग्रामच्या बदलांवर जतन करते. या नावाने जतन करा दोन्ही ठेवते.</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>फाइल बदलली</translation>
    </message>
    <message>
        <source>Autosave is off: %1</source>
        <translation>आपोआप जतन बंद आहे: %1</translation>
    </message>
    <message>
        <source>Not autosaved: %1</source>
        <translation>आपोआप जतन झाले नाही: %1</translation>
    </message>
    <message>
        <source>File (*.txt)</source>
        <translation>फाइल (*.txt)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Editor</name>
    <message>
        <source>Load Gopika fonts</source>
        <translation>Gopika फॉन्ट लोड करा</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>फॉन्ट नाहीत</translation>
    </message>
    <message>
        <source>Needs Gopika Fonts</source>
        <translation>Gopika फॉन्ट हवेत</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटी</translation>
    </message>
    <message>
        <source>Cannot read the script table </source>
        <translation>लिपी तक्ता वाचता येत नाही: </translation>
    </message>
    <message>
        <source>This document is written in %1, which is not installed: it shows in %2.</source>
        <translation>हा दस्तऐवज %1 मध्ये लिहिला आहे, जे स्थापित नाही: तो %2 मध्ये दिसतो.</translation>
    </message>
    <message>
        <source>Refresh stopped: the output ends where Esc stopped it</source>
        <translation>ताजे करणे थांबले: Esc ने जिथे थांबवले तिथे निकाल संपतो</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>लिहिले नाही: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Missing </source>
        <translation>सापडले नाही: </translation>
    </message>
</context>
<context>
    <name>tavilkora::EditorSuggestions</name>
    <message>
        <source>S&amp;uggestions</source>
        <translation>सूचना (&amp;U)</translation>
    </message>
    <message>
        <source>A list of words under the word being typed</source>
        <translation>लिहिल्या जाणाऱ्या शब्दाखाली शब्दांची यादी</translation>
    </message>
    <message>
        <source>&amp;Correct As I Type</source>
        <translation>लिहिताना दुरुस्त करा (&amp;C)</translation>
    </message>
    <message>
        <source>At a blank, a casual spelling becomes the listed word it most likely means</source>
        <translation>रिकाम्या जागी, ढोबळ लेखन यादीतील त्या शब्दात बदलते ज्याचा तो बहुधा अर्थ आहे</translation>
    </message>
    <message>
        <source>Check S&amp;pelling</source>
        <translation>शुद्धलेखन तपासा (&amp;P)</translation>
    </message>
    <message>
        <source>Words of the output in no word list are underlined</source>
        <translation>निकालातील जे शब्द कोणत्याही यादीत नाहीत त्यांना अधोरेखित केले जाते</translation>
    </message>
    <message>
        <source>&amp;Forget Remembered Words</source>
        <translation>लक्षात ठेवलेले शब्द विसरा (&amp;F)</translation>
    </message>
    <message>
        <source>The words taken from the suggestions or typed exactly are no longer ranked first</source>
        <translation>सूचनांमधून घेतलेले किंवा अचूक लिहिलेले शब्द आता पहिल्या क्रमावर येत नाहीत</translation>
    </message>
    <message>
        <source>The remembered words are forgotten</source>
        <translation>लक्षात ठेवलेले शब्द विसरले</translation>
    </message>
    <message>
        <source>The words cannot be remembered: %1</source>
        <translation>शब्द लक्षात ठेवता येत नाहीत: %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... आणि आणखी %1</translation>
    </message>
    <message>
        <source>Some letters of these words are not written:</source>
        <translation>या शब्दांची काही अक्षरे लिहिली गेली नाहीत:</translation>
    </message>
</context>
<context>
    <name>tavilkora::ExportCommands</name>
    <message>
        <source>Cannot export to %1: it is the open document's own file</source>
        <translation>%1 मध्ये निर्यात करता येत नाही: ती उघड्या दस्तऐवजाचीच फाइल आहे</translation>
    </message>
    <message>
        <source>Exported to </source>
        <translation>निर्यात झाले: </translation>
    </message>
    <message>
        <source>Cannot export to %1: the folder %2 does not exist</source>
        <translation>%1 मध्ये निर्यात करता येत नाही: फोल्डर %2 अस्तित्वात नाही</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>%1 मध्ये निर्यात करता येत नाही: %2</translation>
    </message>
    <message>
        <source>Export as Unicode Text</source>
        <translation>युनिकोड मजकूर म्हणून निर्यात</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>मजकूर फाइली (*.txt)</translation>
    </message>
    <message>
        <source>Export as Unicode Web Page</source>
        <translation>युनिकोड वेब पान म्हणून निर्यात</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>वेब पाने (*.html *.htm)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF म्हणून निर्यात</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फाइली (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Find</name>
    <message>
        <source>Search string</source>
        <translation>शोधायचा मजकूर</translation>
    </message>
</context>
<context>
    <name>tavilkora::HelpWindow</name>
    <message>
        <source>General Notes</source>
        <translation>सर्वसाधारण टिपा</translation>
    </message>
    <message>
        <source>Consonants</source>
        <translation>व्यंजने</translation>
    </message>
    <message>
        <source>Vowels</source>
        <translation>स्वर</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>विशेष चिन्हे</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>उदाहरणे</translation>
    </message>
    <message>
        <source>the file is too short to be a bitmap</source>
        <translation>फाइल बिटमॅप असण्यासाठी खूप लहान आहे</translation>
    </message>
    <message>
        <source>the bitmap's header gives a negative width</source>
        <translation>बिटमॅपचे शीर्ष ऋण रुंदी सांगते</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>मदत पृष्ठ</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>तक्ता</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सर्वसाधारण</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>विशेष</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>मदत छापा</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>झाले</translation>
    </message>
    <message>
        <source>Gives:</source>
        <translation>निकाल:</translation>
    </message>
    <message>
        <source>Cannot show the help page %1: %2</source>
        <translation>मदत पृष्ठ %1 दाखवता येत नाही: %2</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>तविलकोरा</translation>
    </message>
    <message>
        <source>The examples cannot be shown in their script: %1</source>
        <translation>उदाहरणे त्यांच्या लिपीत दाखवता येत नाहीत: %1</translation>
    </message>
    <message>
        <source>it is not a bitmap Tavilkora can read (%1)</source>
        <translation>हा तविलकोरा वाचू शकेल असा बिटमॅप नाही (%1)</translation>
    </message>
    <message>
        <source>Print the following file<byte value="xd" />
Using your browser<byte value="xd" />
<byte value="xd" />
</source>
        <translation>पुढील फाइल<byte value="xd" />
तुमच्या ब्राउझरने छापा<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
</context>
<context>
    <name>tavilkora::MainWindow</name>
    <message>
        <source>Tavilkora</source>
        <translation>तविलकोरा</translation>
    </message>
    <message>
        <source> Fonts       </source>
        <translation> फॉन्ट </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>उजवीकडे समान</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM लिहा</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>शब्द</translation>
    </message>
    <message>
        <source>  Wait</source>
        <translation>  थांबा</translation>
    </message>
    <message>
        <source>Script table</source>
        <translation>लिपी तक्ता</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>अक्षरांचा आकार</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>क्रिया</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>शब्दसंख्या</translation>
    </message>
    <message>
        <source>Romanised text</source>
        <translation>रोमन लिपीतील मजकूर</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>निकाल</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>थांबा</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>पट</translation>
    </message>
    <message>
        <source>Type romanised text here; Refresh (F5) writes it in the script</source>
        <translation>इथे रोमन लिपीत लिहा; ताजे करा (F5) ते लिपीत लिहिते</translation>
    </message>
    <message>
        <source>The text in the script, laid out in lines and pages</source>
        <translation>लिपीतील मजकूर, ओळी आणि पानांत मांडलेला</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>नवीन (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>फाइल उघडा (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>फाइल जतन करा (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save File &amp;As</source>
        <translation>फाइल या नावाने जतन करा (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>छापा (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>निर्यात (&amp;E)</translation>
    </message>
    <message>
        <source>Unicode &amp;Text...</source>
        <translation>युनिकोड मजकूर... (&amp;T)</translation>
    </message>
    <message>
        <source>Unicode &amp;Web Page...</source>
        <translation>युनिकोड वेब पान... (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;PDF...</source>
        <translation>PDF... (&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहेर पडा (&amp;X)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करा (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>पुन्हा करा (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>कापा (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रत करा (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिकटवा (&amp;P)</translation>
    </message>
    <message>
        <source>Paste as R&amp;omanised</source>
        <translation>रोमन लिपीत चिकटवा (&amp;O)</translation>
    </message>
    <message>
        <source>Pastes Indic text as the romanised text of a table of its script</source>
        <translation>भारतीय लिपीतील मजकूर त्याच्या लिपीच्या तक्त्याच्या रोमन मजकुराच्या रूपात चिकटवते</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>सर्व निवडा (&amp;A)</translation>
    </message>
    <message>
        <source>Copy All as &amp;Unicode</source>
        <translation>सर्व युनिकोडमध्ये प्रत करा (&amp;U)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>शोधा</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>पुढील शोधा</translation>
    </message>
    <message>
        <source>Line Break</source>
        <translation>ओळ खंड</translation>
    </message>
    <message>
        <source>New Para</source>
        <translation>नवा परिच्छेद</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>नवे पान</translation>
    </message>
    <message>
        <source>Upper/Lower</source>
        <translation>मोठी/लहान अक्षरे</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ताजे करा</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>बदला</translation>
    </message>
    <message>
        <source>&amp;ToggleView</source>
        <translation>दृश्य बदला (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>ताजे करा (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>पान मापदंड (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>शेजारी शेजारी (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Live Preview</source>
        <translation>तत्काळ पूर्वावलोकन (&amp;L)</translation>
    </message>
    <message>
        <source>The output follows the typing after a short pause</source>
        <translation>थोड्या विरामानंतर निकाल टंकलेखनासोबत येतो</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>मदत (&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>मदत</translation>
    </message>
    <message>
        <source>About</source>
        <translation>माहिती</translation>
    </message>
    <message>
        <source>Refreshing (Esc stops)</source>
        <translation>ताजे होत आहे (Esc थांबवते)</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>ताजे करण्याची प्रगती</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputCommands</name>
    <message>
        <source>Cannot print on %1: %2</source>
        <translation>%1 वर छापता येत नाही: %2</translation>
    </message>
    <message>
        <source>Cannot write the HTML page to %1: %2</source>
        <translation>HTML पान %1 मध्ये लिहिता येत नाही: %2</translation>
    </message>
    <message>
        <source>it is the open document's own file</source>
        <translation>ती उघड्या दस्तऐवजाचीच फाइल आहे</translation>
    </message>
    <message>
        <source>it is one of Tavilkora's own files</source>
        <translation>ती तविलकोराच्या स्वतःच्या फाइलींपैकी एक आहे</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 आधीच अस्तित्वात आहे.<byte value="xd" />
तुम्हाला ती बदलायची आहे का?</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM लिहा</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>PDF निर्यात करा... (&amp;P)</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputZoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>मोठे करा (&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>लहान करा (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fit Page Width</source>
        <translation>पानाच्या रुंदीत बसवा (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>मूळ आकार (&amp;A)</translation>
    </message>
    <message>
        <source>The size of the text in the output pane; the pages stay as they are</source>
        <translation>निकाल पटातील मजकुराचा आकार; पाने जशी आहेत तशी राहतात</translation>
    </message>
</context>
<context>
    <name>tavilkora::PageSetupDialog</name>
    <message>
        <source>Page Parameters</source>
        <translation>पान मापदंड</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>रुंदी</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>उंची</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>समास</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>वर</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>डावीकडे</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>उजवीकडे</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>खाली</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>इंडेंट</translation>
    </message>
    <message>
        <source>Page width in inches</source>
        <translation>पानाची रुंदी इंचांत</translation>
    </message>
    <message>
        <source>Page height in inches</source>
        <translation>पानाची उंची इंचांत</translation>
    </message>
    <message>
        <source>Top margin in inches</source>
        <translation>वरचा समास इंचांत</translation>
    </message>
    <message>
        <source>Left margin in inches</source>
        <translation>डावा समास इंचांत</translation>
    </message>
    <message>
        <source>Right margin in inches</source>
        <translation>उजवा समास इंचांत</translation>
    </message>
    <message>
        <source>Bottom margin in inches</source>
        <translation>खालचा समास इंचांत</translation>
    </message>
    <message>
        <source>Paragraph indent in inches</source>
        <translation>परिच्छेदाच्या सुरुवातीचे अंतर इंचांत</translation>
    </message>
    <message>
        <source>Page Layout Parameters</source>
        <translation>पान मांडणीचे मापदंड</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>झाले</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>पानाचा आकार</translation>
    </message>
    <message>
        <source>Sets the page width and height</source>
        <translation>पानाची रुंदी आणि उंची ठरवते</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>इतर</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>लेटर</translation>
    </message>
    <message>
        <source>7 x 9 in</source>
        <translation>७ x ९ इंच</translation>
    </message>
</context>
<context>
    <name>tavilkora::PaneFind</name>
    <message>
        <source>Ignore &amp;Case</source>
        <translation>मोठ्या-लहान अक्षरांचा भेद दुर्लक्षित करा (&amp;C)</translation>
    </message>
    <message>
        <source>Find in the input pane matches upper and lower case alike</source>
        <translation>इनपुट पटातील शोध मोठी आणि लहान अक्षरे सारखीच मानतो</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>सापडले नाही: %1</translation>
    </message>
</context>
<context>
    <name>tavilkora::PrintPreview</name>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>छपाई पूर्वावलोकन... (&amp;V)</translation>
    </message>
    <message>
        <source>The pages as Print would print them</source>
        <translation>छापा जशी छापेल तशी पाने</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>छपाई पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>tavilkora::QtDialogs</name>
    <message>
        <source>&amp;Reload</source>
        <translation>पुन्हा लोड करा (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>वर लिहा (&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>या नावाने जतन करा... (&amp;A)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Refresh</name>
    <message>
        <source>Incomplete tag 1</source>
        <translation>अपूर्ण टॅग 1</translation>
    </message>
</context>
<context>
    <name>tavilkora::RomanisedPaste</name>
    <message>
        <source>The pasted text is in %1: the table is now %2</source>
        <translation>चिकटवलेला मजकूर %1 मध्ये आहे: आता तक्ता %2 आहे</translation>
    </message>
    <message>
        <source>The pasted text is in %1, which no installed table writes: it is kept between ## as it is</source>
        <translation>चिकटवलेला मजकूर %1 मध्ये आहे, जो कोणताही स्थापित तक्ता लिहीत नाही: तो ## मध्ये जसा आहे तसा ठेवला आहे</translation>
    </message>
    <message>
        <source>Pasted as it is: %1</source>
        <translation>जसा आहे तसा चिकटवला: %1</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; आणि आणखी %1</translation>
    </message>
    <message>
        <source>1 part of the pasted text is kept between ##: %1</source>
        <translation>चिकटवलेल्या मजकुराचा 1 भाग ## मध्ये ठेवला आहे: %1</translation>
    </message>
    <message>
        <source>%1 parts of the pasted text are kept between ##: %2</source>
        <translation>चिकटवलेल्या मजकुराचे %1 भाग ## मध्ये ठेवले आहेत: %2</translation>
    </message>
</context>
<context>
    <name>tavilkora::SpellMarks</name>
    <message>
        <source>Add to Dictionary</source>
        <translation>शब्दकोशात जोडा</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>दुर्लक्ष करा</translation>
    </message>
</context>
<context>
    <name>tavilkora::UiLanguage</name>
    <message>
        <source>&amp;Language</source>
        <translation>भाषा (&amp;L)</translation>
    </message>
    <message>
        <source>The window shows the language you chose from the next start</source>
        <translation>तुम्ही निवडलेली भाषा पुढच्या वेळी सुरू केल्यावर दिसेल</translation>
    </message>
    <message>
        <source>Cannot keep the language you chose in %1</source>
        <translation>तुम्ही निवडलेली भाषा %1 मध्ये ठेवता येत नाही</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>सिस्टमची भाषा (&amp;S)</translation>
    </message>
</context>
<context>
    <name>tavilkora::UnicodeOutput</name>
    <message>
        <source>The font %1 has no Unicode data (fonts/%1.manifest.tsv)</source>
        <translation>फॉन्ट %1 मध्ये युनिकोड माहिती नाही (fonts/%1.manifest.tsv)</translation>
    </message>
    <message>
        <source>No Unicode for these codes of the font %1, written as �: %2</source>
        <translation>फॉन्ट %1 च्या या कोडसाठी युनिकोड नाही, � म्हणून लिहिले: %2</translation>
    </message>
</context>
</TS>
