<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>यहाँ देखें:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>फ़ाइल का नाम (&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>फ़ाइल का प्रकार:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>चुनें (&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>ऊपर का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>नया फ़ोल्डर (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>हटाएँ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>नाम बदलें (&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>छिपी फ़ाइलें दिखाएँ (&amp;H)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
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
        <translation>बदलने की तिथि</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रतिलिपि (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>छोड़ दें</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रतिलिपि (&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>लिंक का पता कॉपी करें (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सब चुनें</translation>
    </message>
</context>
<context>
    <name>tavilkora</name>
    <message>
        <source>%1 line ends</source>
        <translation>%1 पंक्ति-अंत</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>मिले-जुले पंक्ति-अंत</translation>
    </message>
    <message>
        <source>no settings line</source>
        <translation>सेटिंग की पंक्ति के बिना</translation>
    </message>
    <message>
        <source>a plain text file</source>
        <translation>एक सादी पाठ फ़ाइल</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>एक %1 फ़ाइल</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%2 वाली %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> और </translation>
    </message>
</context>
<context>
    <name>tavilkora::AboutBox</name>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>तविलकोरा</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>जारी होने की तिथि</translation>
    </message>
    <message>
        <source>1.2</source>
        <comment>version number</comment>
        <translation>१.२</translation>
    </message>
    <message>
        <source>Jan 18,2001</source>
        <comment>release date</comment>
        <translation>१८ जनवरी, २००१</translation>
    </message>
</context>
<context>
    <name>tavilkora::DesktopCommands</name>
    <message>
        <source>Copy As &amp;Laid Out</source>
        <translation>विन्यास के अनुसार कॉपी करें (&amp;L)</translation>
    </message>
    <message>
        <source>Copies the output pane's selection with the line ends of the layout</source>
        <translation>परिणाम फलक के चुने हुए पाठ को विन्यास के पंक्ति-अंतों के साथ कॉपी करता है</translation>
    </message>
    <message>
        <source>Print and Export</source>
        <translation>छापें और निर्यात</translation>
    </message>
</context>
<context>
    <name>tavilkora::DocumentSession</name>
    <message>
        <source>No such directory</source>
        <translation>ऐसा कोई फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 सहेजी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 खोली नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: the font size in its first line is out of range</source>
        <translation>%1 खोली नहीं जा सकती: उसकी पहली पंक्ति में अक्षरों का आकार सीमा से बाहर है</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>बेनाम</translation>
    </message>
    <message>
        <source>%1 is written in %2 letters.<byte value="xd" />
<byte value="xd" />
Open it as romanised text, to edit and refresh it with the table of its script? No opens it as it is.</source>
        <translation>%1 %2 अक्षरों में लिखी है।<byte value="xd" />
<byte value="xd" />
क्या इसे रोमन पाठ के रूप में खोलें, ताकि इसकी लिपि की तालिका से इसे संपादित और ताज़ा किया जा सके? नहीं चुनने पर यह जैसी है वैसी खुलती है।</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>पुनः प्राप्त करें</translation>
    </message>
    <message>
        <source>Text modified. Want to save</source>
        <translation>पाठ बदला है। सहेजना है?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>%1 is %2. Save writes it in Tavilkora's form (a settings line, CR LF, Windows-1252 or UTF-8).</source>
        <translation>%1 %2 है। सहेजने पर वह तविलकोरा के रूप में लिखी जाएगी (सेटिंग की पंक्ति, CR LF, Windows-1252 या UTF-8)।</translation>
    </message>
    <message>
        <source>%1 is %2.<byte value="xd" />
<byte value="xd" />
Saving writes it in Tavilkora's own form: a settings line first, CR LF line ends and Windows-1252 (UTF-8 where the text needs it). Other programs may read it differently afterwards.<byte value="xd" />
<byte value="xd" />
Yes writes it in that form, No saves it under a new name instead, Cancel saves nothing.</source>
        <translation>%1 %2 है।<byte value="xd" />
<byte value="xd" />
सहेजने पर यह तविलकोरा के अपने रूप में लिखी जाएगी: पहले सेटिंग की पंक्ति, CR LF पंक्ति-अंत और Windows-1252 (जहाँ पाठ को ज़रूरत हो वहाँ UTF-8)। इसके बाद दूसरे प्रोग्राम इसे अलग ढंग से पढ़ सकते हैं।<byte value="xd" />
<byte value="xd" />
हाँ इसे उसी रूप में लिखता है, नहीं इसे नए नाम से सहेजता है, रद्द कुछ नहीं सहेजता।</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>फ़ाइल इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Cannot save %1: it is one of Tavilkora's own files</source>
        <translation>%1 सहेजी नहीं जा सकती: वह तविलकोरा की अपनी फ़ाइलों में से एक है</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 पहले से मौजूद है।<byte value="xd" />
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since Tavilkora opened or saved it.<byte value="xd" />
<byte value="xd" />
Reload shows the file as it is now and drops the changes made here. Overwrite saves the text here over the other program's changes. Save As keeps both.</source>
        <translation>तविलकोरा के खोलने या सहेजने के बाद %1 को किसी दूसरे प्रोग्राम ने बदला है।<byte value="xd" />
<byte value="xd" />
फिर से लोड करें फ़ाइल को अभी जैसी है वैसी दिखाता है और यहाँ किए बदलाव छोड़ देता है। ऊपर लिखें यहाँ का पाठ दूसरे प्रोग्राम के बदलावों के ऊपर सहेजता है। इस रूप में सहेजें दोनों रखता है।</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>फ़ाइल बदली गई</translation>
    </message>
    <message>
        <source>Autosave is off: %1</source>
        <translation>स्वतः सहेजना बंद है: %1</translation>
    </message>
    <message>
        <source>Not autosaved: %1</source>
        <translation>स्वतः सहेजा नहीं गया: %1</translation>
    </message>
    <message>
        <source>File (*.txt)</source>
        <translation>फ़ाइल (*.txt)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Editor</name>
    <message>
        <source>Load Gopika fonts</source>
        <translation>Gopika फ़ॉन्ट लोड करें</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>फ़ॉन्ट नहीं हैं</translation>
    </message>
    <message>
        <source>Needs Gopika Fonts</source>
        <translation>Gopika फ़ॉन्ट चाहिए</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>Cannot read the script table </source>
        <translation>लिपि तालिका पढ़ी नहीं जा सकती: </translation>
    </message>
    <message>
        <source>This document is written in %1, which is not installed: it shows in %2.</source>
        <translation>यह दस्तावेज़ %1 में लिखा है, जो इंस्टॉल नहीं है: यह %2 में दिखता है।</translation>
    </message>
    <message>
        <source>Refresh stopped: the output ends where Esc stopped it</source>
        <translation>ताज़ा करना रुका: परिणाम वहीं समाप्त है जहाँ Esc ने रोका</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>नहीं लिखा गया: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Missing </source>
        <translation>नहीं मिला: </translation>
    </message>
</context>
<context>
    <name>tavilkora::EditorSuggestions</name>
    <message>
        <source>S&amp;uggestions</source>
        <translation>सुझाव (&amp;U)</translation>
    </message>
    <message>
        <source>A list of words under the word being typed</source>
        <translation>लिखे जा रहे शब्द के नीचे शब्दों की सूची</translation>
    </message>
    <message>
        <source>&amp;Correct As I Type</source>
        <translation>लिखते समय सुधारें (&amp;C)</translation>
    </message>
    <message>
        <source>At a blank, a casual spelling becomes the listed word it most likely means</source>
        <translation>रिक्त स्थान पर, ढीली वर्तनी सूची के उस शब्द में बदलती है जिसका वह सबसे संभवतः अर्थ है</translation>
    </message>
    <message>
        <source>Check S&amp;pelling</source>
        <translation>वर्तनी जाँचें (&amp;P)</translation>
    </message>
    <message>
        <source>Words of the output in no word list are underlined</source>
        <translation>परिणाम के जो शब्द किसी सूची में नहीं हैं उनके नीचे रेखा खिंचती है</translation>
    </message>
    <message>
        <source>&amp;Forget Remembered Words</source>
        <translation>याद रखे शब्द भूल जाएँ (&amp;F)</translation>
    </message>
    <message>
        <source>The words taken from the suggestions or typed exactly are no longer ranked first</source>
        <translation>सुझावों से लिए गए या ठीक-ठीक लिखे शब्द अब पहले स्थान पर नहीं आते</translation>
    </message>
    <message>
        <source>The remembered words are forgotten</source>
        <translation>याद रखे शब्द भुला दिए गए</translation>
    </message>
    <message>
        <source>The words cannot be remembered: %1</source>
        <translation>शब्द याद नहीं रखे जा सकते: %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... और %1 अन्य</translation>
    </message>
    <message>
        <source>Some letters of these words are not written:</source>
        <translation>इन शब्दों के कुछ अक्षर नहीं लिखे गए:</translation>
    </message>
</context>
<context>
    <name>tavilkora::ExportCommands</name>
    <message>
        <source>Cannot export to %1: it is the open document's own file</source>
        <translation>%1 में निर्यात नहीं हो सकता: वह खुले दस्तावेज़ की अपनी फ़ाइल है</translation>
    </message>
    <message>
        <source>Exported to </source>
        <translation>निर्यात हुआ: </translation>
    </message>
    <message>
        <source>Cannot export to %1: the folder %2 does not exist</source>
        <translation>%1 में निर्यात नहीं हो सकता: फ़ोल्डर %2 मौजूद नहीं है</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>%1 में निर्यात नहीं हो सकता: %2</translation>
    </message>
    <message>
        <source>Export as Unicode Text</source>
        <translation>यूनिकोड पाठ के रूप में निर्यात</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>पाठ फ़ाइलें (*.txt)</translation>
    </message>
    <message>
        <source>Export as Unicode Web Page</source>
        <translation>यूनिकोड वेब पृष्ठ के रूप में निर्यात</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>वेब पृष्ठ (*.html *.htm)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF के रूप में निर्यात</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF फ़ाइलें (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Find</name>
    <message>
        <source>Search string</source>
        <translation>खोजने का पाठ</translation>
    </message>
</context>
<context>
    <name>tavilkora::HelpWindow</name>
    <message>
        <source>General Notes</source>
        <translation>सामान्य टिप्पणियाँ</translation>
    </message>
    <message>
        <source>Consonants</source>
        <translation>व्यंजन</translation>
    </message>
    <message>
        <source>Vowels</source>
        <translation>स्वर</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>विशेष चिह्न</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>उदाहरण</translation>
    </message>
    <message>
        <source>the file is too short to be a bitmap</source>
        <translation>फ़ाइल बिटमैप होने के लिए बहुत छोटी है</translation>
    </message>
    <message>
        <source>the bitmap's header gives a negative width</source>
        <translation>बिटमैप का शीर्ष ऋणात्मक चौड़ाई बताता है</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>सहायता पृष्ठ</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>चार्ट</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>विशेष</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>सहायता छापें</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Gives:</source>
        <translation>परिणाम:</translation>
    </message>
    <message>
        <source>Cannot show the help page %1: %2</source>
        <translation>सहायता पृष्ठ %1 दिखाया नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>तविलकोरा</translation>
    </message>
    <message>
        <source>The examples cannot be shown in their script: %1</source>
        <translation>उदाहरण उनकी लिपि में दिखाए नहीं जा सकते: %1</translation>
    </message>
    <message>
        <source>it is not a bitmap Tavilkora can read (%1)</source>
        <translation>यह ऐसा बिटमैप नहीं है जिसे तविलकोरा पढ़ सके (%1)</translation>
    </message>
    <message>
        <source>Print the following file<byte value="xd" />
Using your browser<byte value="xd" />
<byte value="xd" />
</source>
        <translation>निम्नलिखित फ़ाइल<byte value="xd" />
अपने ब्राउज़र से छापें<byte value="xd" />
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
        <translation> फ़ॉन्ट </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>दाएँ बराबर</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM लिखें</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>शब्द</translation>
    </message>
    <message>
        <source>  Wait</source>
        <translation>  प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Script table</source>
        <translation>लिपि तालिका</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>अक्षरों का आकार</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>गतिविधि</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>शब्द संख्या</translation>
    </message>
    <message>
        <source>Romanised text</source>
        <translation>रोमन लिपि में पाठ</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>फलक</translation>
    </message>
    <message>
        <source>Type romanised text here; Refresh (F5) writes it in the script</source>
        <translation>यहाँ रोमन लिपि में लिखें; ताज़ा करें (F5) इसे लिपि में लिखता है</translation>
    </message>
    <message>
        <source>The text in the script, laid out in lines and pages</source>
        <translation>लिपि में पाठ, पंक्तियों और पृष्ठों में सजा हुआ</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>नया (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>फ़ाइल खोलें (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>फ़ाइल सहेजें (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save File &amp;As</source>
        <translation>फ़ाइल इस रूप में सहेजें (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>छापें (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>निर्यात (&amp;E)</translation>
    </message>
    <message>
        <source>Unicode &amp;Text...</source>
        <translation>यूनिकोड पाठ... (&amp;T)</translation>
    </message>
    <message>
        <source>Unicode &amp;Web Page...</source>
        <translation>यूनिकोड वेब पृष्ठ... (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;PDF...</source>
        <translation>PDF... (&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें (&amp;X)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>पूर्ववत करें (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर से करें (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>प्रतिलिपि (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ (&amp;P)</translation>
    </message>
    <message>
        <source>Paste as R&amp;omanised</source>
        <translation>रोमन लिपि में चिपकाएँ (&amp;O)</translation>
    </message>
    <message>
        <source>Pastes Indic text as the romanised text of a table of its script</source>
        <translation>भारतीय लिपि का पाठ उसकी लिपि की तालिका के रोमन पाठ के रूप में चिपकाता है</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>सब चुनें (&amp;A)</translation>
    </message>
    <message>
        <source>Copy All as &amp;Unicode</source>
        <translation>सब यूनिकोड में कॉपी करें (&amp;U)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>अगला खोजें</translation>
    </message>
    <message>
        <source>Line Break</source>
        <translation>पंक्ति तोड़ें</translation>
    </message>
    <message>
        <source>New Para</source>
        <translation>नया अनुच्छेद</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>नया पृष्ठ</translation>
    </message>
    <message>
        <source>Upper/Lower</source>
        <translation>बड़े/छोटे अक्षर</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ताज़ा करें</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>&amp;ToggleView</source>
        <translation>दृश्य बदलें (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>ताज़ा करें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>पृष्ठ मापदंड (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>दृश्य (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>साथ-साथ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Live Preview</source>
        <translation>तुरंत पूर्वावलोकन (&amp;L)</translation>
    </message>
    <message>
        <source>The output follows the typing after a short pause</source>
        <translation>थोड़े विराम के बाद परिणाम टाइपिंग के साथ चलता है</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता (&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Refreshing (Esc stops)</source>
        <translation>ताज़ा हो रहा है (Esc रोकता है)</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>ताज़ा करने की प्रगति</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputCommands</name>
    <message>
        <source>Cannot print on %1: %2</source>
        <translation>%1 पर छापा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot write the HTML page to %1: %2</source>
        <translation>HTML पृष्ठ %1 में लिखा नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>it is the open document's own file</source>
        <translation>वह खुले दस्तावेज़ की अपनी फ़ाइल है</translation>
    </message>
    <message>
        <source>it is one of Tavilkora's own files</source>
        <translation>वह तविलकोरा की अपनी फ़ाइलों में से एक है</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 पहले से मौजूद है।<byte value="xd" />
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM लिखें</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>PDF निर्यात करें... (&amp;P)</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputZoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>बड़ा करें (&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>छोटा करें (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fit Page Width</source>
        <translation>पृष्ठ की चौड़ाई में फिट (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>वास्तविक आकार (&amp;A)</translation>
    </message>
    <message>
        <source>The size of the text in the output pane; the pages stay as they are</source>
        <translation>परिणाम फलक में पाठ का आकार; पृष्ठ जैसे हैं वैसे रहते हैं</translation>
    </message>
</context>
<context>
    <name>tavilkora::PageSetupDialog</name>
    <message>
        <source>Page Parameters</source>
        <translation>पृष्ठ मापदंड</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>चौड़ाई</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ऊँचाई</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>हाशिये</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>इंडेंट</translation>
    </message>
    <message>
        <source>Page width in inches</source>
        <translation>पृष्ठ की चौड़ाई इंच में</translation>
    </message>
    <message>
        <source>Page height in inches</source>
        <translation>पृष्ठ की ऊँचाई इंच में</translation>
    </message>
    <message>
        <source>Top margin in inches</source>
        <translation>ऊपरी हाशिया इंच में</translation>
    </message>
    <message>
        <source>Left margin in inches</source>
        <translation>बायाँ हाशिया इंच में</translation>
    </message>
    <message>
        <source>Right margin in inches</source>
        <translation>दायाँ हाशिया इंच में</translation>
    </message>
    <message>
        <source>Bottom margin in inches</source>
        <translation>निचला हाशिया इंच में</translation>
    </message>
    <message>
        <source>Paragraph indent in inches</source>
        <translation>अनुच्छेद का आरंभिक अंतर इंच में</translation>
    </message>
    <message>
        <source>Page Layout Parameters</source>
        <translation>पृष्ठ विन्यास के मापदंड</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>पृष्ठ का आकार</translation>
    </message>
    <message>
        <source>Sets the page width and height</source>
        <translation>पृष्ठ की चौड़ाई और ऊँचाई तय करता है</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>अन्य</translation>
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
        <translation>बड़े-छोटे अक्षर का भेद अनदेखा करें (&amp;C)</translation>
    </message>
    <message>
        <source>Find in the input pane matches upper and lower case alike</source>
        <translation>इनपुट फलक में खोज बड़े और छोटे अक्षरों को एक समान मानती है</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>नहीं मिला: %1</translation>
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
        <translation>पृष्ठ वैसे जैसे छापें उन्हें छापेगा</translation>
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
        <translation>फिर से लोड करें (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>ऊपर लिखें (&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>इस रूप में सहेजें... (&amp;A)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Refresh</name>
    <message>
        <source>Incomplete tag 1</source>
        <translation>अधूरा टैग 1</translation>
    </message>
</context>
<context>
    <name>tavilkora::RomanisedPaste</name>
    <message>
        <source>The pasted text is in %1: the table is now %2</source>
        <translation>चिपकाया गया पाठ %1 में है: अब तालिका %2 है</translation>
    </message>
    <message>
        <source>The pasted text is in %1, which no installed table writes: it is kept between ## as it is</source>
        <translation>चिपकाया गया पाठ %1 में है, जिसे कोई इंस्टॉल तालिका नहीं लिखती: वह ## के बीच जैसा है वैसा रखा है</translation>
    </message>
    <message>
        <source>Pasted as it is: %1</source>
        <translation>जैसा है वैसा चिपकाया: %1</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; और %1 अन्य</translation>
    </message>
    <message>
        <source>1 part of the pasted text is kept between ##: %1</source>
        <translation>चिपकाए गए पाठ का 1 भाग ## के बीच रखा है: %1</translation>
    </message>
    <message>
        <source>%1 parts of the pasted text are kept between ##: %2</source>
        <translation>चिपकाए गए पाठ के %1 भाग ## के बीच रखे हैं: %2</translation>
    </message>
</context>
<context>
    <name>tavilkora::SpellMarks</name>
    <message>
        <source>Add to Dictionary</source>
        <translation>शब्दकोश में जोड़ें</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>अनदेखा करें</translation>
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
        <translation>आपकी चुनी हुई भाषा अगली बार शुरू करने पर दिखेगी</translation>
    </message>
    <message>
        <source>Cannot keep the language you chose in %1</source>
        <translation>आपकी चुनी हुई भाषा %1 में रखी नहीं जा सकती</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>सिस्टम की भाषा (&amp;S)</translation>
    </message>
</context>
<context>
    <name>tavilkora::UnicodeOutput</name>
    <message>
        <source>The font %1 has no Unicode data (fonts/%1.manifest.tsv)</source>
        <translation>फ़ॉन्ट %1 में यूनिकोड जानकारी नहीं है (fonts/%1.manifest.tsv)</translation>
    </message>
    <message>
        <source>No Unicode for these codes of the font %1, written as �: %2</source>
        <translation>फ़ॉन्ट %1 के इन कोड के लिए यूनिकोड नहीं है, � के रूप में लिखे: %2</translation>
    </message>
</context>
</TS>
