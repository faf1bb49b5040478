// The runtime's own binary formatter on the other side of the save file: it reads saves we wrote and
// writes saves for us to read, and describes a record as "field=value" lines in field order.
//   mono SaveInterop.exe read  SAVE DESCRIPTION [SAVE DESCRIPTION ...]
//   mono SaveInterop.exe write DESCRIPTION SAVE [DESCRIPTION SAVE ...]
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class GameData {
    public int highScore;
    public int numberOfSessions;
    public int money;
    public string playerName = "Player 1";
    public bool adsDisabled;
    public string version;
    public int level;
    public int stage;
    public bool audioMuted;
    public bool hapticMuted;
    public int AttemptCount = 1;
    public Dictionary<string, int> UpgradeData = new Dictionary<string, int>();
    public bool HasTutorialShown;
    public List<int> levelStartEventLevels = new List<int>();
    public List<int> levelEndEventLevels = new List<int>();
    public List<int> levelFailEventLevels = new List<int>();
}

// Our files name the game's own library; this program stands in for it.
sealed class GameDataBinder : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        return typeName == "GameData" ? typeof(GameData) : null;
    }
}

static class Description {
    static readonly UTF8Encoding Utf8 = new UTF8Encoding(false, true);

    static string Quote(string text) {
        if (text == null) return "null";
        return "\"" + text.Replace("\\", "\\\\").Replace("\"", "\\\"").Replace("\n", "\\n") + "\"";
    }

    static string Unquote(string text, ref int at) {
        if (string.CompareOrdinal(text, at, "null", 0, 4) == 0) { at += 4; return null; }
        if (text[at] != '"') throw new FormatException("expected a string at " + at + " in " + text);
        var result = new StringBuilder();
        for (at++; text[at] != '"'; at++) {
            if (text[at] == '\\') {
                at++;
                result.Append(text[at] == 'n' ? '\n' : text[at]);
            } else {
                result.Append(text[at]);
            }
        }
        at++;
        return result.ToString();
    }

    // Keys in the byte order of their UTF-8 form, which is how the game's own map orders them.
    static int CompareUtf8(string a, string b) {
        byte[] x = Utf8.GetBytes(a), y = Utf8.GetBytes(b);
        for (int i = 0; i < Math.Min(x.Length, y.Length); i++)
            if (x[i] != y[i]) return x[i].CompareTo(y[i]);
        return x.Length.CompareTo(y.Length);
    }

    public static string Of(GameData d) {
        var keys = d.UpgradeData.Keys.ToList();
        keys.Sort(CompareUtf8);
        var lines = new List<string> {
            "highScore=" + d.highScore,
            "numberOfSessions=" + d.numberOfSessions,
            "money=" + d.money,
            "playerName=" + Quote(d.playerName),
            "adsDisabled=" + (d.adsDisabled ? "true" : "false"),
            "version=" + Quote(d.version),
            "level=" + d.level,
            "stage=" + d.stage,
            "audioMuted=" + (d.audioMuted ? "true" : "false"),
            "hapticMuted=" + (d.hapticMuted ? "true" : "false"),
            "AttemptCount=" + d.AttemptCount,
            "UpgradeData=" + string.Join(",", keys.Select(k => Quote(k) + ":" + d.UpgradeData[k])),
            "HasTutorialShown=" + (d.HasTutorialShown ? "true" : "false"),
            "levelStartEventLevels=" + string.Join(",", d.levelStartEventLevels),
            "levelEndEventLevels=" + string.Join(",", d.levelEndEventLevels),
            "levelFailEventLevels=" + string.Join(",", d.levelFailEventLevels),
        };
        return string.Join("\n", lines) + "\n";
    }

    static List<int> Ints(string text) {
        var list = new List<int>();
        if (text.Length > 0) foreach (var part in text.Split(',')) list.Add(int.Parse(part));
        return list;
    }

    public static GameData Parse(string text) {
        var fields = new Dictionary<string, string>();
        foreach (var line in text.Split('\n')) {
            if (line.Length == 0) continue;
            int eq = line.IndexOf('=');
            fields[line.Substring(0, eq)] = line.Substring(eq + 1);
        }
        var d = new GameData();
        int at = 0;
        d.highScore = int.Parse(fields["highScore"]);
        d.numberOfSessions = int.Parse(fields["numberOfSessions"]);
        d.money = int.Parse(fields["money"]);
        d.playerName = Unquote(fields["playerName"], ref at);
        d.adsDisabled = fields["adsDisabled"] == "true";
        at = 0;
        d.version = Unquote(fields["version"], ref at);
        d.level = int.Parse(fields["level"]);
        d.stage = int.Parse(fields["stage"]);
        d.audioMuted = fields["audioMuted"] == "true";
        d.hapticMuted = fields["hapticMuted"] == "true";
        d.AttemptCount = int.Parse(fields["AttemptCount"]);
        string upgrades = fields["UpgradeData"];
        for (at = 0; at < upgrades.Length;) {
            string key = Unquote(upgrades, ref at);
            int end = upgrades.IndexOf(',', at);
            if (end < 0) end = upgrades.Length;
            d.UpgradeData.Add(key, int.Parse(upgrades.Substring(at + 1, end - at - 1)));
            at = end + 1;
        }
        d.HasTutorialShown = fields["HasTutorialShown"] == "true";
        // Added one by one, so the backing arrays have spare capacity as in a real game.
        foreach (int level in Ints(fields["levelStartEventLevels"])) d.levelStartEventLevels.Add(level);
        foreach (int level in Ints(fields["levelEndEventLevels"])) d.levelEndEventLevels.Add(level);
        foreach (int level in Ints(fields["levelFailEventLevels"])) d.levelFailEventLevels.Add(level);
        return d;
    }

    public static string Read(string path) { return File.ReadAllText(path, Utf8); }
    public static void Write(string path, string text) { File.WriteAllText(path, text, Utf8); }
}

public static class SaveInterop {
    public static int Main(string[] args) {
        if (args.Length < 3 || args.Length % 2 == 0 || (args[0] != "read" && args[0] != "write")) {
            Console.Error.WriteLine("usage: SaveInterop read SAVE DESCRIPTION ... | write DESCRIPTION SAVE ...");
            return 2;
        }
        for (int i = 1; i < args.Length; i += 2) {
            if (args[0] == "read") {
                var formatter = new BinaryFormatter { Binder = new GameDataBinder() };
                using (var file = File.OpenRead(args[i])) {
                    Description.Write(args[i + 1], Description.Of((GameData)formatter.Deserialize(file)));
                }
            } else {
                using (var file = File.Create(args[i + 1])) {
                    new BinaryFormatter().Serialize(file, Description.Parse(Description.Read(args[i])));
                }
            }
        }
        return 0;
    }
}
