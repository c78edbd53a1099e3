<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A slider&apos;s name, then the value it shows: &quot;Red 200&quot;</extracomment>
        <translatorcomment>Same as English: a slider&apos;s name, then its value (&quot;Red 200&quot;).</translatorcomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Vantrel shows its window on a desktop, and there is none here: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a desktop session.</source>
        <translation>Το Vantrel δείχνει το παράθυρό του σε μια επιφάνεια εργασίας, και εδώ δεν υπάρχει καμία: δεν έχει οριστεί ούτε το DISPLAY (X11) ούτε το WAYLAND_DISPLAY (Wayland). Ξεκινήστε το Vantrel από μια συνεδρία επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Το Vantrel δεν μπόρεσε να ανοίξει την οθόνη της επιφάνειας εργασίας (%1). Ξεκινήστε το Vantrel από μια συνεδρία επιφάνειας εργασίας ή ελέγξτε ότι η συνεδρία εκτελείται ακόμη.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Υπερχείλιση ακεραίου</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Σφάλμα ελέγχου εύρους</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Μη έγκυρη μετατροπή κλάσης</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Δεν είναι δυνατό να δοθεί η εστίαση σε απενεργοποιημένο ή αόρατο παράθυρο</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Τιμή του κόκκινου</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Τιμή του πράσινου</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Τιμή του μπλε</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translatorcomment>Μπλε, το βασικό χρώμα του φωτός (όχι γαλάζιο).</translatorcomment>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it: the word its caption shows, which a user of voice control says</extracomment>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Κλείσιμο του Vantrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translatorcomment>Τέλος: το Έξοδος δεν χωρά δίπλα στο βέλος. Ο αναγνώστης οθόνης λέει Έξοδος.</translatorcomment>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Τιμή του πλάτους της σχισμής</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Πλάτος σχισμής</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translatorcomment>Η οπτική σχισμή (πείραμα της διπλής σχισμής), όχι εγκοπή.</translatorcomment>
        <translation>Σχισμή</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translation>Σχισμή</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Vantrel is loading</source>
        <extracomment>The page&apos;s heading while the program loads</extracomment>
        <translation>Το Vantrel φορτώνεται</translation>
    </message>
    <message>
        <source>It starts in a moment.</source>
        <translation>Ξεκινά σε λίγο.</translation>
    </message>
    <message>
        <source>Vantrel has ended</source>
        <extracomment>The page&apos;s heading once the program has ended (its Exit button was pressed)</extracomment>
        <translation>Το Vantrel τερματίστηκε</translation>
    </message>
    <message>
        <source>Reload the page, or press the button, to start it again.</source>
        <translation>Φορτώστε ξανά τη σελίδα ή πατήστε το κουμπί για να το ξεκινήσετε ξανά.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button that starts the program again, once it has ended or stopped</extracomment>
        <translation>Νέα εκκίνηση</translation>
    </message>
    <message>
        <source>Vantrel could not be loaded</source>
        <extracomment>The page&apos;s heading when the program&apos;s files did not arrive</extracomment>
        <translation>Δεν ήταν δυνατή η φόρτωση του Vantrel</translation>
    </message>
    <message>
        <source>Its files did not arrive whole. Check the network connection, then try again.</source>
        <translation>Τα αρχεία του δεν έφτασαν ολόκληρα. Ελέγξτε τη σύνδεση δικτύου και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button that loads the page again</extracomment>
        <translation>Νέα προσπάθεια</translation>
    </message>
    <message>
        <source>Vantrel stopped after an error</source>
        <extracomment>The page&apos;s heading when the program stopped after an error</extracomment>
        <translation>Το Vantrel σταμάτησε μετά από σφάλμα</translation>
    </message>
    <message>
        <source>Reload the page to start it again.</source>
        <translation>Φορτώστε ξανά τη σελίδα για να το ξεκινήσετε ξανά.</translation>
    </message>
    <message>
        <source>Vantrel cannot start from a file</source>
        <extracomment>The page&apos;s heading when it was opened from a file, not from a web server</extracomment>
        <translation>Το Vantrel δεν μπορεί να ξεκινήσει από αρχείο</translation>
    </message>
    <message>
        <source>This page was opened straight from the disk, and browsers do not load WebAssembly from there. Open it from a web server: the school&apos;s, or this computer&apos;s, started in this folder with %1 and opened at %2.</source>
        <extracomment>%1 is the command python3 -m http.server, %2 the address http://localhost:8000/</extracomment>
        <translation>Αυτή η σελίδα άνοιξε απευθείας από τον δίσκο, και τα προγράμματα περιήγησης δεν φορτώνουν WebAssembly από εκεί. Ανοίξτε την από έναν διακομιστή ιστού: του σχολείου ή αυτού του υπολογιστή, αφού τον ξεκινήσετε σε αυτόν τον φάκελο με %1, στη διεύθυνση %2.</translation>
    </message>
    <message>
        <source>Vantrel cannot run in this browser</source>
        <extracomment>The page&apos;s heading in a browser without WebAssembly or WebGL</extracomment>
        <translation>Το Vantrel δεν μπορεί να εκτελεστεί σε αυτό το πρόγραμμα περιήγησης</translation>
    </message>
    <message>
        <source>It needs WebAssembly and WebGL, which this browser lacks or has turned off. Current versions of Chrome, Edge, Firefox and Safari have both; on a managed Chromebook, ask whoever looks after it to allow WebGL.</source>
        <extracomment>Chrome, Edge, Firefox, Safari and WebGL are names: they stay as they are</extracomment>
        <translation>Χρειάζεται WebAssembly και WebGL, που αυτό το πρόγραμμα περιήγησης δεν έχει ή έχει απενεργοποιήσει. Οι τρέχουσες εκδόσεις των Chrome, Edge, Firefox και Safari έχουν και τα δύο· σε ένα διαχειριζόμενο Chromebook, ζητήστε από όποιον το διαχειρίζεται να επιτρέψει το WebGL.</translation>
    </message>
</context>
</TS>
