<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>এখানে দেখুন:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ফাইলের নাম (&amp;N):</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ফাইলের ধরন:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>খুলুন (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>বেছে নিন (&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>উপরের ফোল্ডার</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>তালিকা</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>বিস্তারিত</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>নতুন ফোল্ডার (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছুন (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>নাম বদলান (&amp;R)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>লুকানো ফাইল দেখান (&amp;H)</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>মাপ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>বদলের তারিখ</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থা (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>কপি (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না (&amp;N)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থা (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>কপি (&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>লিংকের ঠিকানা কপি (&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট (&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন</translation>
    </message>
</context>
<context>
    <name>tavilkora</name>
    <message>
        <source>%1 line ends</source>
        <translation>%1 লাইন-শেষ</translation>
    </message>
    <message>
        <source>mixed line ends</source>
        <translation>মিশ্র লাইন-শেষ</translation>
    </message>
    <message>
        <source>no settings line</source>
        <translation>সেটিংসের লাইন ছাড়া</translation>
    </message>
    <message>
        <source>a plain text file</source>
        <translation>একটি সাধারণ লেখার ফাইল</translation>
    </message>
    <message>
        <source>a %1 file</source>
        <translation>একটি %1 ফাইল</translation>
    </message>
    <message>
        <source>%1 with %2</source>
        <translation>%2 সহ %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ও </translation>
    </message>
</context>
<context>
    <name>tavilkora::AboutBox</name>
    <message>
        <source>About</source>
        <translation>পরিচিতি</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>তাভিলকোরা</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>সংস্করণ</translation>
    </message>
    <message>
        <source>Release date</source>
        <translation>প্রকাশের তারিখ</translation>
    </message>
    <message>
        <source>1.2</source>
        <comment>version number</comment>
        <translation>১.২</translation>
    </message>
    <message>
        <source>Jan 18,2001</source>
        <comment>release date</comment>
        <translation>১৮ জানুয়ারি, ২০০১</translation>
    </message>
</context>
<context>
    <name>tavilkora::DesktopCommands</name>
    <message>
        <source>Copy As &amp;Laid Out</source>
        <translation>বিন্যাস অনুযায়ী কপি (&amp;L)</translation>
    </message>
    <message>
        <source>Copies the output pane's selection with the line ends of the layout</source>
        <translation>ফলাফল প্যানের নির্বাচিত লেখা বিন্যাসের লাইন-শেষ সহ কপি করে</translation>
    </message>
    <message>
        <source>Print and Export</source>
        <translation>ছাপা ও রপ্তানি</translation>
    </message>
</context>
<context>
    <name>tavilkora::DocumentSession</name>
    <message>
        <source>No such directory</source>
        <translation>এমন কোনো ফোল্ডার নেই</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 সংরক্ষণ করা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 খোলা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: the font size in its first line is out of range</source>
        <translation>%1 খোলা যাচ্ছে না: এর প্রথম লাইনের অক্ষরের মাপ সীমার বাইরে</translation>
    </message>
    <message>
        <source>unnamed</source>
        <translation>নামহীন</translation>
    </message>
    <message>
        <source>%1 is written in %2 letters.<byte value="xd" />
<byte value="xd" />
Open it as romanised text, to edit and refresh it with the table of its script? No opens it as it is.</source>
        <translation>%1 %2 অক্ষরে লেখা।<byte value="xd" />
<byte value="xd" />
এটি কি রোমান লেখা হিসেবে খুলবেন, যাতে এর লিপির সারণি দিয়ে সম্পাদনা ও রিফ্রেশ করা যায়? না বললে এটি যেমন আছে তেমন খুলবে।</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>পুনরুদ্ধার</translation>
    </message>
    <message>
        <source>Text modified. Want to save</source>
        <translation>লেখা বদলেছে। সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ফাইল সংরক্ষণ</translation>
    </message>
    <message>
        <source>%1 is %2. Save writes it in Tavilkora's form (a settings line, CR LF, Windows-1252 or UTF-8).</source>
        <translation>%1 %2। সংরক্ষণ করলে এটি তাভিলকোরার রূপে লেখা হবে (সেটিংসের লাইন, CR LF, Windows-1252 বা UTF-8)।</translation>
    </message>
    <message>
        <source>%1 is %2.<byte value="xd" />
<byte value="xd" />
Saving writes it in Tavilkora's own form: a settings line first, CR LF line ends and Windows-1252 (UTF-8 where the text needs it). Other programs may read it differently afterwards.<byte value="xd" />
<byte value="xd" />
Yes writes it in that form, No saves it under a new name instead, Cancel saves nothing.</source>
        <translation>%1 %2।<byte value="xd" />
<byte value="xd" />
সংরক্ষণ করলে এটি তাভিলকোরার নিজের রূপে লেখা হবে: প্রথমে সেটিংসের লাইন, CR LF লাইন-শেষ এবং Windows-1252 (লেখার দরকার হলে UTF-8)। পরে অন্য প্রোগ্রাম এটি অন্যভাবে পড়তে পারে।<byte value="xd" />
<byte value="xd" />
হ্যাঁ এটি সেই রূপে লেখে, না এটি নতুন নামে সংরক্ষণ করে, বাতিল কিছুই সংরক্ষণ করে না।</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>ফাইল এভাবে সংরক্ষণ</translation>
    </message>
    <message>
        <source>Cannot save %1: it is one of Tavilkora's own files</source>
        <translation>%1 সংরক্ষণ করা যাচ্ছে না: এটি তাভিলকোরার নিজের ফাইলগুলির একটি</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 আগে থেকেই আছে।<byte value="xd" />
আপনি কি এটি বদলাতে চান?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since Tavilkora opened or saved it.<byte value="xd" />
<byte value="xd" />
Reload shows the file as it is now and drops the changes made here. Overwrite saves the text here over the other program's changes. Save As keeps both.</source>
        <translation>তাভিলকোরা %1 খোলার বা সংরক্ষণের পরে অন্য একটি প্রোগ্রাম এটি বদলেছে।<byte value="xd" />
<byte value="xd" />
আবার লোড করুন ফাইলটি এখন যেমন আছে তেমন দেখায় এবং এখানকার বদল বাদ দেয়। ওপরে লিখুন এখানকার লেখা অন্য প্রোগ্রামের বদলের ওপর সংরক্ষণ করে। এভাবে সংরক্ষণ দুটোই রাখে।</translation>
    </message>
    <message>
        <source>File Changed</source>
        <translation>ফাইল বদলেছে</translation>
    </message>
    <message>
        <source>Autosave is off: %1</source>
        <translation>স্বয়ংক্রিয় সংরক্ষণ বন্ধ: %1</translation>
    </message>
    <message>
        <source>Not autosaved: %1</source>
        <translation>স্বয়ংক্রিয়ভাবে সংরক্ষিত হয়নি: %1</translation>
    </message>
    <message>
        <source>File (*.txt)</source>
        <translation>ফাইল (*.txt)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Editor</name>
    <message>
        <source>Load Gopika fonts</source>
        <translation>Gopika ফন্ট লোড করুন</translation>
    </message>
    <message>
        <source>No fonts</source>
        <translation>ফন্ট নেই</translation>
    </message>
    <message>
        <source>Needs Gopika Fonts</source>
        <translation>Gopika ফন্ট দরকার</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Cannot read the script table </source>
        <translation>লিপি সারণি পড়া যাচ্ছে না: </translation>
    </message>
    <message>
        <source>This document is written in %1, which is not installed: it shows in %2.</source>
        <translation>এই নথিটি %1-এ লেখা, যা ইনস্টল করা নেই: এটি %2-এ দেখা যাচ্ছে।</translation>
    </message>
    <message>
        <source>Refresh stopped: the output ends where Esc stopped it</source>
        <translation>রিফ্রেশ থামল: Esc যেখানে থামিয়েছে ফলাফল সেখানেই শেষ</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>লেখা হয়নি: </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Missing </source>
        <translation>পাওয়া যায়নি: </translation>
    </message>
</context>
<context>
    <name>tavilkora::EditorSuggestions</name>
    <message>
        <source>S&amp;uggestions</source>
        <translation>পরামর্শ (&amp;U)</translation>
    </message>
    <message>
        <source>A list of words under the word being typed</source>
        <translation>লেখা হচ্ছে এমন শব্দের নিচে শব্দের তালিকা</translation>
    </message>
    <message>
        <source>&amp;Correct As I Type</source>
        <translation>লিখতে লিখতে সংশোধন (&amp;C)</translation>
    </message>
    <message>
        <source>At a blank, a casual spelling becomes the listed word it most likely means</source>
        <translation>ফাঁকা জায়গায়, ঢিলেঢালা বানান তালিকার সেই শব্দে বদলায় যা তার সম্ভাব্য অর্থ</translation>
    </message>
    <message>
        <source>Check S&amp;pelling</source>
        <translation>বানান পরীক্ষা (&amp;P)</translation>
    </message>
    <message>
        <source>Words of the output in no word list are underlined</source>
        <translation>ফলাফলের যে শব্দ কোনো তালিকায় নেই তার নিচে দাগ দেওয়া হয়</translation>
    </message>
    <message>
        <source>&amp;Forget Remembered Words</source>
        <translation>মনে রাখা শব্দ ভুলে যান (&amp;F)</translation>
    </message>
    <message>
        <source>The words taken from the suggestions or typed exactly are no longer ranked first</source>
        <translation>পরামর্শ থেকে নেওয়া বা ঠিকঠাক লেখা শব্দ আর প্রথমে আসে না</translation>
    </message>
    <message>
        <source>The remembered words are forgotten</source>
        <translation>মনে রাখা শব্দ ভুলে যাওয়া হয়েছে</translation>
    </message>
    <message>
        <source>The words cannot be remembered: %1</source>
        <translation>শব্দগুলি মনে রাখা যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... এবং আরও %1টি</translation>
    </message>
    <message>
        <source>Some letters of these words are not written:</source>
        <translation>এই শব্দগুলির কিছু অক্ষর লেখা হয়নি:</translation>
    </message>
</context>
<context>
    <name>tavilkora::ExportCommands</name>
    <message>
        <source>Cannot export to %1: it is the open document's own file</source>
        <translation>%1-এ রপ্তানি করা যাচ্ছে না: এটি খোলা নথির নিজের ফাইল</translation>
    </message>
    <message>
        <source>Exported to </source>
        <translation>রপ্তানি হয়েছে: </translation>
    </message>
    <message>
        <source>Cannot export to %1: the folder %2 does not exist</source>
        <translation>%1-এ রপ্তানি করা যাচ্ছে না: ফোল্ডার %2 নেই</translation>
    </message>
    <message>
        <source>Cannot export to %1: %2</source>
        <translation>%1-এ রপ্তানি করা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>Export as Unicode Text</source>
        <translation>ইউনিকোড লেখা হিসেবে রপ্তানি</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>লেখার ফাইল (*.txt)</translation>
    </message>
    <message>
        <source>Export as Unicode Web Page</source>
        <translation>ইউনিকোড ওয়েব পাতা হিসেবে রপ্তানি</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>ওয়েব পাতা (*.html *.htm)</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF হিসেবে রপ্তানি</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ফাইল (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Find</name>
    <message>
        <source>Search string</source>
        <translation>খোঁজার লেখা</translation>
    </message>
</context>
<context>
    <name>tavilkora::HelpWindow</name>
    <message>
        <source>General Notes</source>
        <translation>সাধারণ টীকা</translation>
    </message>
    <message>
        <source>Consonants</source>
        <translation>ব্যঞ্জনবর্ণ</translation>
    </message>
    <message>
        <source>Vowels</source>
        <translation>স্বরবর্ণ</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>বিশেষ চিহ্ন</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>উদাহরণ</translation>
    </message>
    <message>
        <source>the file is too short to be a bitmap</source>
        <translation>ফাইলটি বিটম্যাপ হওয়ার জন্য খুব ছোট</translation>
    </message>
    <message>
        <source>the bitmap's header gives a negative width</source>
        <translation>বিটম্যাপের শিরোনাম ঋণাত্মক প্রস্থ দেখায়</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সহায়তা</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>সহায়তার পাতা</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>ছক</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>বিশেষ</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>সহায়তা ছাপুন</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>হয়ে গেছে</translation>
    </message>
    <message>
        <source>Gives:</source>
        <translation>ফল:</translation>
    </message>
    <message>
        <source>Cannot show the help page %1: %2</source>
        <translation>সহায়তার পাতা %1 দেখানো যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>Tavilkora</source>
        <translation>তাভিলকোরা</translation>
    </message>
    <message>
        <source>The examples cannot be shown in their script: %1</source>
        <translation>উদাহরণগুলি তাদের লিপিতে দেখানো যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>it is not a bitmap Tavilkora can read (%1)</source>
        <translation>এটি তাভিলকোরা পড়তে পারে এমন বিটম্যাপ নয় (%1)</translation>
    </message>
    <message>
        <source>Print the following file<byte value="xd" />
Using your browser<byte value="xd" />
<byte value="xd" />
</source>
        <translation>নিচের ফাইলটি<byte value="xd" />
আপনার ব্রাউজার দিয়ে ছাপুন<byte value="xd" />
<byte value="xd" />
</translation>
    </message>
</context>
<context>
    <name>tavilkora::MainWindow</name>
    <message>
        <source>Tavilkora</source>
        <translation>তাভিলকোরা</translation>
    </message>
    <message>
        <source> Fonts       </source>
        <translation> ফন্ট </translation>
    </message>
    <message>
        <source>Size</source>
        <translation>মাপ</translation>
    </message>
    <message>
        <source>Right Justify</source>
        <translation>ডানে সমান</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM লিখুন</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>  Wait</source>
        <translation>  অপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Script table</source>
        <translation>লিপি সারণি</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>অক্ষরের মাপ</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>কাজের অবস্থা</translation>
    </message>
    <message>
        <source>Word count</source>
        <translation>শব্দসংখ্যা</translation>
    </message>
    <message>
        <source>Romanised text</source>
        <translation>রোমান লিপিতে লেখা</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>ফলাফল</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>অপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>প্যান</translation>
    </message>
    <message>
        <source>Type romanised text here; Refresh (F5) writes it in the script</source>
        <translation>এখানে রোমান লিপিতে লিখুন; রিফ্রেশ (F5) এটি লিপিতে লেখে</translation>
    </message>
    <message>
        <source>The text in the script, laid out in lines and pages</source>
        <translation>লিপিতে লেখা, লাইনে ও পাতায় সাজানো</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ফাইল (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>নতুন (&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open File</source>
        <translation>ফাইল খুলুন (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>ফাইল সংরক্ষণ (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Save File &amp;As</source>
        <translation>ফাইল এভাবে সংরক্ষণ (&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>ছাপুন (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>রপ্তানি (&amp;E)</translation>
    </message>
    <message>
        <source>Unicode &amp;Text...</source>
        <translation>ইউনিকোড লেখা... (&amp;T)</translation>
    </message>
    <message>
        <source>Unicode &amp;Web Page...</source>
        <translation>ইউনিকোড ওয়েব পাতা... (&amp;W)</translation>
    </message>
    <message>
        <source>&amp;PDF...</source>
        <translation>PDF... (&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>প্রস্থান (&amp;X)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থা (&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন (&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>কপি (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট (&amp;P)</translation>
    </message>
    <message>
        <source>Paste as R&amp;omanised</source>
        <translation>রোমান লিপিতে পেস্ট (&amp;O)</translation>
    </message>
    <message>
        <source>Pastes Indic text as the romanised text of a table of its script</source>
        <translation>ভারতীয় লিপির লেখা তার লিপির সারণির রোমান লেখা হিসেবে পেস্ট করে</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>সব নির্বাচন (&amp;A)</translation>
    </message>
    <message>
        <source>Copy All as &amp;Unicode</source>
        <translation>সব ইউনিকোডে কপি (&amp;U)</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>পরেরটি খুঁজুন</translation>
    </message>
    <message>
        <source>Line Break</source>
        <translation>লাইন ভাঙুন</translation>
    </message>
    <message>
        <source>New Para</source>
        <translation>নতুন অনুচ্ছেদ</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>নতুন পাতা</translation>
    </message>
    <message>
        <source>Upper/Lower</source>
        <translation>বড়/ছোট হাতের অক্ষর</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>রিফ্রেশ</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>বদলান</translation>
    </message>
    <message>
        <source>&amp;ToggleView</source>
        <translation>দৃশ্য বদলান (&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>রিফ্রেশ (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>পাতার মাপ (&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>দৃশ্য (&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Side by Side</source>
        <translation>পাশাপাশি (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Live Preview</source>
        <translation>তাৎক্ষণিক পূর্বরূপ (&amp;L)</translation>
    </message>
    <message>
        <source>The output follows the typing after a short pause</source>
        <translation>অল্প বিরতির পরে ফলাফল টাইপ করার সঙ্গে চলে</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সহায়তা (&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সহায়তা</translation>
    </message>
    <message>
        <source>About</source>
        <translation>পরিচিতি</translation>
    </message>
    <message>
        <source>Refreshing (Esc stops)</source>
        <translation>রিফ্রেশ হচ্ছে (Esc থামায়)</translation>
    </message>
    <message>
        <source>Refresh progress</source>
        <translation>রিফ্রেশের অগ্রগতি</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputCommands</name>
    <message>
        <source>Cannot print on %1: %2</source>
        <translation>%1-এ ছাপা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>Cannot write the HTML page to %1: %2</source>
        <translation>HTML পাতা %1-এ লেখা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>it is the open document's own file</source>
        <translation>এটি খোলা নথির নিজের ফাইল</translation>
    </message>
    <message>
        <source>it is one of Tavilkora's own files</source>
        <translation>এটি তাভিলকোরার নিজের ফাইলগুলির একটি</translation>
    </message>
    <message>
        <source>%1 already exists.<byte value="xd" />
Do you want to replace it?</source>
        <translation>%1 আগে থেকেই আছে।<byte value="xd" />
আপনি কি এটি বদলাতে চান?</translation>
    </message>
    <message>
        <source>Write HTM</source>
        <translation>HTM লিখুন</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>PDF রপ্তানি... (&amp;P)</translation>
    </message>
</context>
<context>
    <name>tavilkora::OutputZoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>বড় করুন (&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ছোট করুন (&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Fit Page Width</source>
        <translation>পাতার প্রস্থে মাপ (&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>আসল মাপ (&amp;A)</translation>
    </message>
    <message>
        <source>The size of the text in the output pane; the pages stay as they are</source>
        <translation>ফলাফল প্যানে লেখার মাপ; পাতাগুলি যেমন আছে তেমন থাকে</translation>
    </message>
</context>
<context>
    <name>tavilkora::PageSetupDialog</name>
    <message>
        <source>Page Parameters</source>
        <translation>পাতার মাপ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>প্রস্থ</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>উচ্চতা</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>মার্জিন</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>উপরে</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>বাঁয়ে</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ডানে</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>নিচে</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>ইন্ডেন্ট</translation>
    </message>
    <message>
        <source>Page width in inches</source>
        <translation>পাতার প্রস্থ ইঞ্চিতে</translation>
    </message>
    <message>
        <source>Page height in inches</source>
        <translation>পাতার উচ্চতা ইঞ্চিতে</translation>
    </message>
    <message>
        <source>Top margin in inches</source>
        <translation>উপরের মার্জিন ইঞ্চিতে</translation>
    </message>
    <message>
        <source>Left margin in inches</source>
        <translation>বাঁ মার্জিন ইঞ্চিতে</translation>
    </message>
    <message>
        <source>Right margin in inches</source>
        <translation>ডান মার্জিন ইঞ্চিতে</translation>
    </message>
    <message>
        <source>Bottom margin in inches</source>
        <translation>নিচের মার্জিন ইঞ্চিতে</translation>
    </message>
    <message>
        <source>Paragraph indent in inches</source>
        <translation>অনুচ্ছেদের শুরুর ফাঁক ইঞ্চিতে</translation>
    </message>
    <message>
        <source>Page Layout Parameters</source>
        <translation>পাতার বিন্যাসের মাপ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>হয়ে গেছে</translation>
    </message>
    <message>
        <source>Page Size</source>
        <translation>পাতার মাপ</translation>
    </message>
    <message>
        <source>Sets the page width and height</source>
        <translation>পাতার প্রস্থ ও উচ্চতা ঠিক করে</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>অন্য</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>লেটার</translation>
    </message>
    <message>
        <source>7 x 9 in</source>
        <translation>৭ x ৯ ইঞ্চি</translation>
    </message>
</context>
<context>
    <name>tavilkora::PaneFind</name>
    <message>
        <source>Ignore &amp;Case</source>
        <translation>বড়-ছোট হাতের অক্ষরের ভেদ উপেক্ষা (&amp;C)</translation>
    </message>
    <message>
        <source>Find in the input pane matches upper and lower case alike</source>
        <translation>ইনপুট প্যানে খোঁজার সময় বড় ও ছোট হাতের অক্ষর একই ধরা হয়</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <translation>পাওয়া যায়নি: %1</translation>
    </message>
</context>
<context>
    <name>tavilkora::PrintPreview</name>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>ছাপার পূর্বরূপ... (&amp;V)</translation>
    </message>
    <message>
        <source>The pages as Print would print them</source>
        <translation>ছাপুন যেভাবে ছাপবে সেভাবে পাতাগুলি</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>ছাপার পূর্বরূপ</translation>
    </message>
</context>
<context>
    <name>tavilkora::QtDialogs</name>
    <message>
        <source>&amp;Reload</source>
        <translation>আবার লোড করুন (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>ওপরে লিখুন (&amp;O)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>এভাবে সংরক্ষণ... (&amp;A)</translation>
    </message>
</context>
<context>
    <name>tavilkora::Refresh</name>
    <message>
        <source>Incomplete tag 1</source>
        <translation>অসম্পূর্ণ ট্যাগ 1</translation>
    </message>
</context>
<context>
    <name>tavilkora::RomanisedPaste</name>
    <message>
        <source>The pasted text is in %1: the table is now %2</source>
        <translation>পেস্ট করা লেখা %1-এ: সারণি এখন %2</translation>
    </message>
    <message>
        <source>The pasted text is in %1, which no installed table writes: it is kept between ## as it is</source>
        <translation>পেস্ট করা লেখা %1-এ, যা কোনো ইনস্টল করা সারণি লেখে না: এটি ## এর মধ্যে যেমন আছে তেমন রাখা হয়েছে</translation>
    </message>
    <message>
        <source>Pasted as it is: %1</source>
        <translation>যেমন আছে তেমন পেস্ট হয়েছে: %1</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation>; এবং আরও %1টি</translation>
    </message>
    <message>
        <source>1 part of the pasted text is kept between ##: %1</source>
        <translation>পেস্ট করা লেখার 1টি অংশ ## এর মধ্যে রাখা হয়েছে: %1</translation>
    </message>
    <message>
        <source>%1 parts of the pasted text are kept between ##: %2</source>
        <translation>পেস্ট করা লেখার %1টি অংশ ## এর মধ্যে রাখা হয়েছে: %2</translation>
    </message>
</context>
<context>
    <name>tavilkora::SpellMarks</name>
    <message>
        <source>Add to Dictionary</source>
        <translation>অভিধানে যোগ করুন</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
</context>
<context>
    <name>tavilkora::UiLanguage</name>
    <message>
        <source>&amp;Language</source>
        <translation>ভাষা (&amp;L)</translation>
    </message>
    <message>
        <source>The window shows the language you chose from the next start</source>
        <translation>আপনার বেছে নেওয়া ভাষা পরের বার চালু করলে দেখা যাবে</translation>
    </message>
    <message>
        <source>Cannot keep the language you chose in %1</source>
        <translation>আপনার বেছে নেওয়া ভাষা %1-এ রাখা যাচ্ছে না</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>সিস্টেমের ভাষা (&amp;S)</translation>
    </message>
</context>
<context>
    <name>tavilkora::UnicodeOutput</name>
    <message>
        <source>The font %1 has no Unicode data (fonts/%1.manifest.tsv)</source>
        <translation>ফন্ট %1-এ ইউনিকোড তথ্য নেই (fonts/%1.manifest.tsv)</translation>
    </message>
    <message>
        <source>No Unicode for these codes of the font %1, written as �: %2</source>
        <translation>ফন্ট %1-এর এই কোডগুলির ইউনিকোড নেই, � হিসেবে লেখা হয়েছে: %2</translation>
    </message>
</context>
</TS>
