<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Fixture</name>
    <message>
        <source>A text at the top</source>
        <translation>Ein Text oben</translation>
    </message>
    <message>
        <source>A text in a family folder</source>
        <translation>Ein Text in einem Familienordner</translation>
    </message>
    <message>
        <source>A text the sources show lupdate no more</source>
        <translation>Ein Text, den lupdate nicht mehr findet</translation>
    </message>
</context>
</TS>
